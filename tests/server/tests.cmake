# The service. tst_server_handlers calls the request handlers directly;
# tst_server_http starts the real velmora-server binary and talks HTTP to it,
# once on SQLite and once on a throwaway PostgreSQL cluster.
set(ZAROVU_SERVER_TESTS ${CMAKE_CURRENT_LIST_DIR})

zarovu_add_test(NAME tst_server_handlers
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_handlers.cpp
    LIBS velmora_server_core)

# The memory budget and the workers' shares per account, on their own.
zarovu_add_test(NAME tst_server_shares
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_shares.cpp
    LIBS velmora_server_core)

zarovu_add_test(NAME tst_server_http
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_http.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support Qt6::Network
    TIMEOUT 240)

# A suite again on PostgreSQL, as NAME_postgresql: the wrapper starts a cluster
# on a loopback port in a temporary directory, runs the test against it and
# always stops it.
function(velmora_postgresql_test name)
    add_test(NAME ${name}_postgresql
        COMMAND ${ZAROVU_TEST_WRAPPER} isolated ${ZAROVU_SERVER_TESTS}/with-postgresql $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_postgresql PROPERTIES
        TIMEOUT 240
        LABELS postgresql
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
velmora_postgresql_test(tst_server_http)

# Hostile clients on raw sockets against the real binary with small limits.
zarovu_add_test(NAME tst_server_hostile
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_hostile.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support
    TIMEOUT 240)

# One account's large reads on many connections beside another's reads.
zarovu_add_test(NAME tst_server_fairreads
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_fairreads.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support
    TIMEOUT 240)

# Per-account limits against the real binary, on SQLite and on PostgreSQL.
zarovu_add_test(NAME tst_server_limits
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_limits.cpp
    LIBS velmora_server_test_clients velmora_server_test_database zarovu_e2e_support
         velmora_server_core Qt6::Network
    TIMEOUT 240)
velmora_postgresql_test(tst_server_limits)

# The picture store against the real binary, on SQLite and on PostgreSQL.
zarovu_add_test(NAME tst_server_pictures
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_pictures.cpp
    LIBS velmora_server_test_clients velmora_server_test_database zarovu_e2e_support
         velmora_server_core Qt6::Network
    TIMEOUT 240)
velmora_postgresql_test(tst_server_pictures)

# Backup while the server takes saves, and restore into new databases, against
# the real binary; on PostgreSQL also back into PostgreSQL.
zarovu_add_test(NAME tst_server_backup
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_backup.cpp
    LIBS velmora_server_test_clients velmora_server_test_database zarovu_e2e_support
         velmora_server_core Qt6::Network
    TIMEOUT 240)
velmora_postgresql_test(tst_server_backup)

# The route table's rules, and reading the settings of "serve", on their own.
zarovu_add_test(NAME tst_server_routes
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_routes.cpp
    LIBS velmora_server_core)
zarovu_add_test(NAME tst_server_settings
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_settings.cpp
    LIBS velmora_server_core)
target_compile_definitions(tst_server_settings PRIVATE VELMORA_VERSION="${PROJECT_VERSION}")

# What the operator sees from outside: metrics on their own listener.
zarovu_add_test(NAME tst_server_operator
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_operator.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support
    TIMEOUT 240)

# Reads of presentations through two servers on one database, one keeping
# replies and one not: the same answers, 304, never a stale one.
zarovu_add_test(NAME tst_server_reads
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_reads.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support
    TIMEOUT 240)
velmora_postgresql_test(tst_server_reads)

# Renaming and deleting presentations against the real binary, on SQLite and
# on PostgreSQL.
zarovu_add_test(NAME tst_server_renamedelete
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_renamedelete.cpp
    LIBS velmora_server_test_clients zarovu_e2e_support Qt6::Network
    TIMEOUT 240)
velmora_postgresql_test(tst_server_renamedelete)

# Presentations shared between accounts against the real binary, on SQLite
# and on PostgreSQL.
zarovu_add_test(NAME tst_server_sharing
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_sharing.cpp
            ${ZAROVU_SERVER_TESTS}/apiclient.cpp ${ZAROVU_SERVER_TESTS}/apiclient.h
            ${ZAROVU_SERVER_TESTS}/testdatabase.cpp ${ZAROVU_SERVER_TESTS}/testdatabase.h
    LIBS zarovu_e2e_support velmora_server_core Qt6::Network
    TIMEOUT 240)
velmora_postgresql_test(tst_server_sharing)

# Event streams of presentations against the real binary, on SQLite and on
# PostgreSQL (there also across two servers on one database).
zarovu_add_test(NAME tst_server_events
    SOURCES ${ZAROVU_SERVER_TESTS}/tst_server_events.cpp
            ${ZAROVU_SERVER_TESTS}/eventreader.cpp ${ZAROVU_SERVER_TESTS}/eventreader.h
    LIBS velmora_server_test_clients zarovu_e2e_support Qt6::Network
    TIMEOUT 120)
velmora_postgresql_test(tst_server_events)

# Two instances on one PostgreSQL database behind nginx on loopback, when
# nginx is installed (skipped otherwise).
add_test(NAME server_behind_nginx
    COMMAND ${ZAROVU_TEST_WRAPPER} isolated ${ZAROVU_SERVER_TESTS}/with-postgresql
            ${ZAROVU_SERVER_TESTS}/behind-nginx $<TARGET_FILE:velmora-server>)
set_tests_properties(server_behind_nginx PROPERTIES
    TIMEOUT 180 LABELS postgresql SKIP_RETURN_CODE 77)
