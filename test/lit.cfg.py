import os

import lit.formats
from lit.llvm import llvm_config

config.name = "ORBEK"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".mlir", ".test"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.orbek_obj_root, "test")
config.excludes = ["Inputs", "downstream", "pending", "CMakeLists.txt", "lit.cfg.py",
                   "lit.site.cfg.py.in"]

llvm_config.use_default_substitutions()
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)
llvm_config.add_tool_substitutions(
    ["orbek-opt", "orbek-test-opt", "orbek-fuzz-replay", "orbek-sim",
     "orbek-variants"],
    [config.orbek_tools_dir, config.llvm_tools_dir])
