# `cmake --install` puts the library, the stand-ins it is built against, their
# headers and a package configuration in place, so that another project's
# find_package(VoSWMMDataManager) and one target_link_libraries line with
# VoSWMMDataManager::VoSWMMDataManager build against it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VSWMM_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VoSWMMDataManager)
set(VSWMM_PLATFORM_LIBS vplat_win vplat_mfc vplat_xtp vplat_arx vplat_vo)

# The installed libraries find each other in their own folder.
set_target_properties(VoSWMMDataManager ${VSWMM_PLATFORM_LIBS} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS VoSWMMDataManager ${VSWMM_PLATFORM_LIBS}
        EXPORT VoSWMMDataManagerTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers keep the tree's layout: the stand-ins' folders (Win/, Mfc/ ...) and
# the system's root, entities/, services/ and inputfile/ side by side.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Source/Platform/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/VoSWMMDataManager
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Source/SWMMDataManager/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/VoSWMMDataManager
        FILES_MATCHING PATTERN "*.h")

install(EXPORT VoSWMMDataManagerTargets
        NAMESPACE VoSWMMDataManager::
        DESTINATION ${VSWMM_PACKAGE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VoSWMMDataManagerConfig.cmake.in
        ${CMAKE_BINARY_DIR}/VoSWMMDataManagerConfig.cmake
        INSTALL_DESTINATION ${VSWMM_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VoSWMMDataManagerConfigVersion.cmake
        VERSION 1.0.0 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VoSWMMDataManagerConfig.cmake
              ${CMAKE_BINARY_DIR}/VoSWMMDataManagerConfigVersion.cmake
        DESTINATION ${VSWMM_PACKAGE_DIR})
