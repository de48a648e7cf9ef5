# Writes OUTPUT, a C++ source defining
#   std::map<std::string, std::string_view> embeddedFiles()
# that maps each file name in INPUT_DIR matching GLOB to its contents.
# Run as: cmake -DINPUT_DIR=... -DGLOB=*.json -DOUTPUT=... -DNAMESPACE=... -P EmbedFiles.cmake
file(GLOB files RELATIVE ${INPUT_DIR} ${INPUT_DIR}/${GLOB})
list(SORT files)
set(body "")
foreach(name IN LISTS files)
    file(READ ${INPUT_DIR}/${name} content)
    string(APPEND body "        {\"${name}\", R\"embedded(${content})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated at build time; do not edit.\n#include <map>\n#include <string>\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n\nconst std::map<std::string, std::string_view>& embeddedFiles() {\n    static const std::map<std::string, std::string_view> files{\n${body}    };\n    return files;\n}\n\n}  // namespace ${NAMESPACE}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
