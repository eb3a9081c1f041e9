# Runs at install time: writes the systemd unit with the paths of this
# installation and installs it with its environment file. A package (prefix
# /usr) keeps its settings in /etc/default; any other prefix keeps them under
# itself, so an install into a private prefix never writes outside it.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
    set(etc /etc)
else()
    set(etc "${CMAKE_INSTALL_PREFIX}/etc")
endif()
set(VELMORA_ENVIRONMENT_FILE "${etc}/default/velmora-server")
set(VELMORA_SERVER_BINARY "${CMAKE_INSTALL_PREFIX}/${VELMORA_BINDIR}/velmora-server")
set(VELMORA_DOC_DIR "${CMAKE_INSTALL_PREFIX}/${VELMORA_DOCDIR}")
# One build-tree copy per destination, so that installs running side by side
# (a package build and a test) do not write each other's unit.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(unit ${VELMORA_SYSTEMD_BUILD}/${destination}/velmora-server.service)
configure_file(${VELMORA_SYSTEMD_SOURCE}/velmora-server.service.in ${unit} @ONLY)

file(INSTALL ${unit}
    DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/systemd/system")
# Readable by root only: it may hold a database password.
file(INSTALL ${VELMORA_SYSTEMD_SOURCE}/velmora-server.default
    DESTINATION "${etc}/default" RENAME velmora-server
    PERMISSIONS OWNER_READ OWNER_WRITE)
