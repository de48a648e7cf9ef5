# Installs the SDK with its public headers, a CMake package and a pkg-config
# file; both find everything relative to where they were installed.
include(CMakePackageConfigHelpers)

set(VARNOLI_LAYERS varnoli_base varnoli_ui varnoli_platform varnoli_core varnoli_services varnoli_audio
                   varnoli_app varnoli_protocols)
install(TARGETS varnoli ${VARNOLI_LAYERS}
        EXPORT VarnoliTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/varnoli DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_BINARY_DIR}/include/varnoli/Export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnoli)
# The containers a host hands to the library, and what their headers include.
set(host_ui_headers NavigationController TabBarController TabBarItem ViewController View Layer Sublayer Animation
                    LayerValues TimingFunction Event PopupPresentation)
list(TRANSFORM host_ui_headers PREPEND ${PROJECT_SOURCE_DIR}/src/ui/)
list(TRANSFORM host_ui_headers APPEND .h)
install(FILES ${host_ui_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnoli/ui)

install(EXPORT VarnoliTargets NAMESPACE Varnoli:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VarnoliConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VarnoliConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VarnoliConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VarnoliConfig.cmake ${PROJECT_BINARY_DIR}/VarnoliConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)

# pkg-config finds the prefix from the file's own folder, <prefix>/<libdir>/pkgconfig.
set(VARNOLI_PC_PREFIX "\${pcfiledir}")
string(REPLACE "/" ";" libdir_parts "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
foreach(part IN LISTS libdir_parts)
    string(APPEND VARNOLI_PC_PREFIX "/..")
endforeach()
list(REVERSE VARNOLI_LAYERS)
list(REMOVE_ITEM VARNOLI_LAYERS varnoli_protocols)
set(VARNOLI_PC_LIBS "-lvarnoli")
foreach(layer IN LISTS VARNOLI_LAYERS)
    string(APPEND VARNOLI_PC_LIBS " -l${layer}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/varnoli.pc.in ${PROJECT_BINARY_DIR}/varnoli.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/varnoli.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
