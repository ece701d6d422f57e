# Unity builds: the sources of each target are compiled in batches (of eight, CMake's default;
# CMAKE_UNITY_BUILD_BATCH_SIZE sets another size), one compiler run per batch, so the Qt,
# QScintilla and test framework headers are parsed, and their templates instantiated, once per
# batch instead of once per source. A fresh clone still finds its objects in the compiler cache:
# the batch files name the sources by absolute path, so ccache matches them in its preprocessor
# mode rather than its direct mode.
#
# Names in anonymous namespaces must therefore be unique across the sources of a target.
# VORNA_UNITY=OFF compiles source by source, which is quicker while one file is being changed.
option(VORNA_UNITY "Compile the sources of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${VORNA_UNITY})
if(VORNA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a batch every source but the first is an included file, and GCC warns of a test fixture
  # in an anonymous namespace there as though it sat in a header.
  add_compile_options(-Wno-subobject-linkage)
endif()
