# The layer bands of the library and what each may see.

# Makes <build>/layers/<target>/<folder> a link to src/<folder> for each
# folder and puts that root on the target's include path. Includes name a
# header by its folder ("ui/View.h"), so a target finds the headers of its
# own folders and of the targets it links, and nothing else.
function(varnoli_layer_includes target)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARG_FOLDERS)
        if(NOT IS_SYMLINK ${root}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${root}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/varnoli>)
endfunction()

# The Qt and standard headers nearly every file of a target includes,
# compiled once per target.
function(varnoli_precompile target)
    set(headers <QByteArray> <QHash> <QList> <QObject> <QPointer> <QString> <QUrl>
                <algorithm> <expected> <functional> <memory> <optional> <utility> <vector>)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "Qt6::Widgets|varnoli_ui")
        list(APPEND headers <QWidget> <QPainter>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# The library's own code says how every text is made from bytes and back,
# so no literal or buffer is read as text by accident.
function(varnoli_explicit_text target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# varnoli_add_layer(<target> FOLDERS <src folders> PUBLIC <libs> PRIVATE <libs>)
# A static library of every source in the folders.
function(varnoli_add_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND sources ${folder_sources})
    endforeach()
    add_library(${target} STATIC ${sources})
    varnoli_layer_includes(${target} FOLDERS ${ARG_FOLDERS})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    varnoli_set_warnings(${target})
    varnoli_explicit_text(${target})
    varnoli_precompile(${target})
endfunction()

# varnoli_add_protocols(<target> <header>...): an interface library that
# offers the given public headers as <varnoli/Name.h> and nothing else of the
# public include folder.
function(varnoli_add_protocols target)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${root}/varnoli)
    foreach(header IN LISTS ARGN)
        get_filename_component(name ${header} NAME)
        if(NOT IS_SYMLINK ${root}/varnoli/${name})
            file(CREATE_LINK ${header} ${root}/varnoli/${name} SYMBOLIC)
        endif()
    endforeach()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE
        $<BUILD_INTERFACE:${root}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_link_libraries(${target} INTERFACE Qt6::Core)
endfunction()
