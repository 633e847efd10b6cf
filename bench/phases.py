#!/usr/bin/env python3
"""Splits the instruction count of one *-opt run into its phases.

Reads a callgrind profile (valgrind --tool=callgrind) of mlir-opt or of a
tool built on MLIR's opt driver and prints one line:

  total parse verify pass print

with the inclusive instruction counts of MLIR's own entry points, which are
the same in every tool built on the driver:

  parse   mlir::parseAsmSourceFile, less the verification it starts
  verify  every call of mlir::verify(Operation*, bool): after parsing, after
          each pass and before printing (the printer verifies to choose
          between the custom and the generic form)
  pass    mlir::PassManager::run, less the verification after each pass
          (started by the pass adaptor)
  print   mlir::AsmState's constructor (names of values and blocks) plus
          mlir::Operation::print on that state, less the verification the
          constructor starts
  total   every instruction of the process, start-up included
"""

import re
import subprocess
import sys

PARSE = "mlir::parseAsmSourceFile("
VERIFY = "mlir::verify(mlir::Operation*, bool)"
ASM_STATE = "mlir::AsmState::AsmState(mlir::Operation*, mlir::OpPrintingFlags const&"
PRINT = "mlir::Operation::print(llvm::raw_ostream&, mlir::AsmState&)"
PASS_MANAGER = "mlir::PassManager::run(mlir::Operation*)"
PASS_ADAPTOR = "mlir::detail::OpToOpPassAdaptor::run("
LINE = re.compile(r"^\s*([\d,]+)\s+\([^)]*\)\s+([<*>])\s+(.*)$")


def cost(text):
    return int(text.replace(",", ""))


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <callgrind.out>")
    out = subprocess.run(
        ["callgrind_annotate", "--inclusive=yes", "--tree=caller",
         "--threshold=100", sys.argv[1]],
        check=True, capture_output=True, text=True).stdout
    total = 0
    # inclusive cost of each function ('*' lines), and per function the
    # cost of its calls from each caller ('<' lines of its block).
    inclusive = {}
    callers = {}
    pending = []
    for line in out.splitlines():
        if "PROGRAM TOTALS" in line:
            total = cost(line.split()[0])
            continue
        match = LINE.match(line)
        if not match:
            pending = []
            continue
        amount, kind, name = cost(match.group(1)), match.group(2), match.group(3)
        if kind == "<":
            pending.append((name, amount))
        elif kind == "*":
            inclusive[name] = inclusive.get(name, 0) + amount
            callers[name] = pending
            pending = []

    def find(prefix):
        # A function in a recursion cycle is listed once per level ('2, ...);
        # its outermost entry holds the whole cost.
        return [n for n in inclusive if prefix in n and "'" not in n]

    def incl(prefix):
        return sum(inclusive[n] for n in find(prefix))

    def verify_from(prefix):
        return sum(amount for n in find(VERIFY) for caller, amount in callers[n]
                   if prefix in caller)

    verify = incl(VERIFY)
    parse = incl(PARSE) - verify_from(PARSE)
    printing = incl(ASM_STATE) + incl(PRINT) - verify_from(ASM_STATE)
    passes = incl(PASS_MANAGER) - verify_from(PASS_ADAPTOR)
    print(total, parse, verify, passes, printing)


if __name__ == "__main__":
    main()
