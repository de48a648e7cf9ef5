# Installs the SDK with its public headers, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS varnoli varnoli_ui varnoli_platform
        EXPORT VarnoliTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/varnoli DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The widgets a host hands to the library (navigation stack, tab bar, events).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ui DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/varnoli
        FILES_MATCHING PATTERN "*.h")

install(EXPORT VarnoliTargets NAMESPACE Varnoli:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VarnoliConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VarnoliConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VarnoliConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VarnoliConfig.cmake ${PROJECT_BINARY_DIR}/VarnoliConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Varnoli)

configure_file(${PROJECT_SOURCE_DIR}/cmake/varnoli.pc.in ${PROJECT_BINARY_DIR}/varnoli.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/varnoli.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
