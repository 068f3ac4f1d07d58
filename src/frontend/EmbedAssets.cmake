# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source defining ztx::frontend::BuiltInAsset() over the
# bytes of FILES (a |-list), each found by its file name.
string(REPLACE "|" ";" FILES "${FILES}")
set(table "")
set(arrays "")
set(index 0)
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const std::uint8_t kAsset${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${name}\", kAsset${index}, sizeof kAsset${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Generated from the assets; do not edit.
#include \"frontend/BuiltInAssets.h\"

#include <cstdint>

namespace ztx::frontend {
namespace {

${arrays}
struct Entry {
    std::string_view name;
    const std::uint8_t* bytes;
    std::size_t size;
};
const Entry kEntries[] = {
${table}};

}  // namespace

AssetBytes BuiltInAsset(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (entry.name == name) return AssetBytes(entry.bytes, entry.bytes + entry.size);
    return {};
}

}  // namespace ztx::frontend
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
