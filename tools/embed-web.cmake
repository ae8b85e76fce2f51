# Writes a C++ source that holds the page's files (WEB_DIR: index.html,
# *.css, *.js, *.svg) as byte arrays and defines velor::find_web_asset.
# Run by the build: cmake -DWEB_DIR=DIR -DOUTPUT=FILE -P tools/embed-web.cmake
file(GLOB web_files RELATIVE ${WEB_DIR} ${WEB_DIR}/*.html ${WEB_DIR}/*.css ${WEB_DIR}/*.js ${WEB_DIR}/*.svg)
list(SORT web_files)
set(arrays "")
set(rows "")
set(index 0)
foreach(name IN LISTS web_files)
  file(READ ${WEB_DIR}/${name} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
  string(REGEX REPLACE "(\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..\\\\x..)" "\\1\"\n    \"" bytes "${bytes}")
  string(APPEND arrays "constexpr std::string_view file_${index}(\n    \"${bytes}\", ${size});\n")
  if(name STREQUAL "index.html")
    set(path "/")
  else()
    set(path "/${name}")
  endif()
  if(name MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(name MATCHES "\\.css$")
    set(type "text/css; charset=utf-8")
  elseif(name MATCHES "\\.js$")
    set(type "text/javascript; charset=utf-8")
  else()
    set(type "image/svg+xml")
  endif()
  string(APPEND rows "    {\"${path}\", \"${type}\", file_${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
"// Written by tools/embed-web.cmake from src/app/serve/web/; not edited by hand.
#include \"serve/web_assets.h\"

namespace velor {
namespace {

${arrays}
constexpr WebAsset assets[] = {
${rows}};

}  // namespace

const WebAsset* find_web_asset(std::string_view path) {
    for (const WebAsset& asset : assets)
        if (asset.path == path) return &asset;
    return nullptr;
}

}  // namespace velor
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
