#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_TD

include "mlir/IR/EnumAttr.td"

//===----------------------------------------------------------------------===//
// Enumerations carried by dialect attributes (see FIRRTLAttributes.td). The
// attribute classes are defined there, so no specialized integer attribute is
// generated here.
//===----------------------------------------------------------------------===//

def Convention : I32EnumAttr<"Convention", "lowering convention of a module's ports", [
    I32EnumAttrCase<"Internal", 0, "internal">,
    I32EnumAttrCase<"Scalarized", 1, "scalarized">
  ]> {
  let cppNamespace = "::orbek::firrtl";
  let genSpecializedAttr = 0;
}

def LayerConvention : I32EnumAttr<"LayerConvention", "lowering convention of a layer", [
    I32EnumAttrCase<"Bind", 0, "bind">,
    I32EnumAttrCase<"Inline", 1, "inline">
  ]> {
  let cppNamespace = "::orbek::firrtl";
  let genSpecializedAttr = 0;
}

def LayerSpecialization : I32EnumAttr<"LayerSpecialization", "whether a layer is enabled or disabled when specialized", [
    I32EnumAttrCase<"Enable", 0, "enable">,
    I32EnumAttrCase<"Disable", 1, "disable">
  ]> {
  let cppNamespace = "::orbek::firrtl";
  let genSpecializedAttr = 0;
}

def NameKindEnum : I32EnumAttr<"NameKindEnum", "whether a declaration's name may be dropped", [
    I32EnumAttrCase<"DroppableName", 0, "droppable_name">,
    I32EnumAttrCase<"InterestingName", 1, "interesting_name">
  ]> {
  let cppNamespace = "::orbek::firrtl";
  let genSpecializedAttr = 0;
}

def RUWBehavior : I32EnumAttr<"RUWBehavior", "read-under-write behavior of a memory", [
    I32EnumAttrCase<"Undefined", 0, "Undefined">,
    I32EnumAttrCase<"Old", 1, "Old">,
    I32EnumAttrCase<"New", 2, "New">
  ]> {
  let cppNamespace = "::orbek::firrtl";
  let genSpecializedAttr = 0;
}

//===----------------------------------------------------------------------===//
// Enumerations stored as signless 32-bit integer attributes restricted to
// their cases. The generated attribute class is a view of `IntegerAttr`.
//===----------------------------------------------------------------------===//

def EventControlAttr : I32EnumAttr<"EventControl", "clock edge of a verification statement", [
    I32EnumAttrCase<"AtPosEdge", 0, "posedge">,
    I32EnumAttrCase<"AtNegEdge", 1, "negedge">,
    I32EnumAttrCase<"AtEdge", 2, "edge">
  ]> {
  let cppNamespace = "::orbek::firrtl";
}

def MemDirAttr : I32EnumAttr<"MemDirAttr", "direction of a memory port", [
    I32EnumAttrCase<"Infer", 0, "Infer">,
    I32EnumAttrCase<"Read", 1, "Read">,
    I32EnumAttrCase<"Write", 2, "Write">,
    I32EnumAttrCase<"ReadWrite", 3, "ReadWrite">
  ]> {
  let cppNamespace = "::orbek::firrtl";
}

def TargetKindAttr : I32EnumAttr<"TargetKind", "kind of object-model path target", [
    I32EnumAttrCase<"DontTouch", 0, "dont_touch">,
    I32EnumAttrCase<"Instance", 1, "instance">,
    I32EnumAttrCase<"MemberInstance", 2, "member_instance">,
    I32EnumAttrCase<"MemberReference", 3, "member_reference">,
    I32EnumAttrCase<"Reference", 4, "reference">
  ]> {
  let cppNamespace = "::orbek::firrtl";
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLENUMS_TD
