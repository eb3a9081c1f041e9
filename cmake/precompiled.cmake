# Precompiled headers: most of a source file's compile time here is spent
# parsing the same Qt headers. Each library precompiles the set its sources
# use, and every test reuses one of two shared sets, so the headers are parsed
# once a build rather than once a file. Turn ZAROVU_PCH off to check that a
# file includes everything it needs.
# GCC falls back to the headers themselves when a target's definitions do not
# fit a shared set; clang refuses to compile instead, so it is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(ZAROVU_PCH_DEFAULT ON)
else()
    set(ZAROVU_PCH_DEFAULT OFF)
endif()
option(ZAROVU_PCH "Precompile the common Qt headers" ${ZAROVU_PCH_DEFAULT})

set(ZAROVU_PCH_CORE
    <QByteArray> <QDir> <QFile> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
    <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
    <functional> <memory> <optional>)
set(ZAROVU_PCH_NETWORK ${ZAROVU_PCH_CORE}
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>)
set(ZAROVU_PCH_WIDGETS ${ZAROVU_PCH_NETWORK}
    <QAction> <QApplication> <QComboBox> <QGraphicsItem> <QGraphicsScene> <QGraphicsView>
    <QImage> <QLabel> <QListWidget> <QMenu> <QPainter> <QPixmap> <QPushButton> <QToolButton>
    <QWidget>)
set(ZAROVU_PCH_TEST <QSignalSpy> <QTemporaryDir> <QTest>)

function(zarovu_precompile target)
    if(ZAROVU_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Gives target the headers donor precompiled, for libraries that parse the
# same set.
function(zarovu_reuse_precompiled target donor)
    if(ZAROVU_PCH)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()

# The libraries a target links, directly or through the project's own
# libraries.
function(zarovu_link_closure out target)
    get_target_property(pending ${target} LINK_LIBRARIES)
    set(seen)
    while(pending)
        list(POP_FRONT pending lib)
        if(NOT TARGET ${lib} OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        get_target_property(imported ${lib} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(libs ${lib} LINK_LIBRARIES)
        get_target_property(ilibs ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(l ${libs} ${ilibs})
            if(l)
                list(APPEND pending ${l})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Gives every target of the calling directory that has no headers of its own
# a shared set: widgets_donor's when it links widgets_needs (the libraries
# whose definitions that set was compiled with), else core_donor's when it
# links core_needs. GCC uses a set only where every definition it was
# compiled with is the same.
function(zarovu_share_precompiled widgets_donor widgets_needs core_donor core_needs)
    if(NOT ZAROVU_PCH)
        return()
    endif()
    string(REPLACE "+" ";" widgets_needs "${widgets_needs}")
    string(REPLACE "+" ";" core_needs "${core_needs}")
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
        get_target_property(type ${t} TYPE)
        get_target_property(own ${t} PRECOMPILE_HEADERS)
        get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
        if(t STREQUAL widgets_donor OR t STREQUAL core_donor OR own OR reused
           OR NOT (type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY"))
            continue()
        endif()
        zarovu_link_closure(linked ${t})
        set(donor)
        foreach(choice widgets core)
            set(all TRUE)
            foreach(need ${${choice}_needs})
                if(NOT need IN_LIST linked)
                    set(all FALSE)
                endif()
            endforeach()
            if(all)
                set(donor ${${choice}_donor})
                break()
            endif()
        endforeach()
        if(NOT donor)
            continue()
        endif()
        target_precompile_headers(${t} REUSE_FROM ${donor})
        if(type STREQUAL "EXECUTABLE")
            # A program's moc output is included by its own sources, which
            # leaves this file empty: loading the headers for it costs more
            # than it saves.
            set_source_files_properties(
                ${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
