# Installation of the service's system files and the two Debian packages that
# scripts/package builds with CPack: velmora-zarovu (the editor, component
# "editor") and velmora-server (the service and its systemd unit, component
# "server").

set(VELMORA_PACKAGE_CONTACT "Velmora Zarovu Developers <zarovu@velmora.example>")

# The unit and its environment file name absolute paths that depend on the
# prefix given at install time (cmake --install --prefix, or /usr in a package),
# so they are written then, by installservice.cmake.
install(CODE "set(VELMORA_SYSTEMD_SOURCE \"${PROJECT_SOURCE_DIR}/server/systemd\")
    set(VELMORA_SYSTEMD_BUILD \"${PROJECT_BINARY_DIR}/systemd\")
    set(VELMORA_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(VELMORA_DOCDIR \"${CMAKE_INSTALL_DATADIR}/doc/velmora-server\")"
    COMPONENT server)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/installservice.cmake COMPONENT server)
install(FILES server/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-server
    COMPONENT server)

# What Debian wants beside every package: a copyright file and a changelog,
# compressed the way lintian expects (gzip -9n: no name, no time stamp).
string(TIMESTAMP VELMORA_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
foreach(PACKAGE velmora-zarovu velmora-server)
    set(dir ${PROJECT_BINARY_DIR}/debian/${PACKAGE})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${dir}/changelog @ONLY)
    execute_process(COMMAND gzip -9nc ${dir}/changelog OUTPUT_FILE ${dir}/changelog.gz
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/velmora-zarovu/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-zarovu COMPONENT editor)
install(FILES cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/velmora-server/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-server COMPONENT server)
install(FILES cmake/debian/velmora-server.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmora-server COMPONENT server)

# CPack installs into a staging root (DESTDIR) with the prefix /usr, so the
# unit names /usr/bin/velmora-server and the settings land in /etc/default.
set(CPACK_GENERATOR DEB)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora Zarovu Developers")
set(CPACK_PACKAGE_CONTACT ${VELMORA_PACKAGE_CONTACT})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL editor server)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME velmora-zarovu)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION editors)
# Qt loads its platform plugins at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_EDITOR_DESCRIPTION
    "presentation editor for the Velmora office service
Velmora Zarovu is a small, fast desktop presentation editor built on Qt 6.
Sign in with your work e-mail, open one of your presentations stored on the
service, edit its slides with a tabbed command ribbon, save it back and
present it full screen.

It works with the Velmora office suite or with a self-hosted velmora-server.")
# Each package file is named after its package (DEB-DEFAULT above):
# velmora-zarovu_VERSION_ARCH.deb and velmora-server_VERSION_ARCH.deb.

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME velmora-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION web)
# Qt SQL drivers are plugins as well: SQLite always, PostgreSQL when wanted.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS libqt6sql6-sqlite)
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS libqt6sql6-psql)
set(CPACK_DEBIAN_SERVER_DESCRIPTION
    "self-hostable service for the Velmora Zarovu editor
velmora-server keeps the accounts, presentations and files of the Velmora
Zarovu presentation editor, in SQLite or PostgreSQL, and answers the editor
over HTTP.

The package installs a hardened systemd unit that runs the service as its own
unprivileged user on 127.0.0.1:8750. It is neither enabled nor started on
installation; see /usr/share/doc/velmora-server/README.md.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/conffiles ${PROJECT_BINARY_DIR}/debian/conffiles
    COPYONLY)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/server/systemd/postinst
    ${PROJECT_SOURCE_DIR}/server/systemd/prerm
    ${PROJECT_SOURCE_DIR}/server/systemd/postrm
    ${PROJECT_BINARY_DIR}/debian/conffiles)

include(CPack)
