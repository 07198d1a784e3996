# Every folder is one target, made of all the sources in it.

# tailor_precompile(<name> HEADERS <header>... [OWN_HEADER <path>] LINK <library>...)
# Compiles headers once for all the targets that name them with PCH.
function(tailor_precompile name)
    cmake_parse_arguments(ARG "" "OWN_HEADER" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${name}_pch.cpp CONTENT "")
    add_library(${name}_pch OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}_pch.cpp)
    set_target_properties(${name}_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name}_pch PRIVATE ${ARG_LINK})
    target_precompile_headers(${name}_pch PRIVATE ${ARG_HEADERS} ${ARG_OWN_HEADER})

    # The compiled header is huge and never the same twice, so ccache is told what went into it instead.
    if(ARG_OWN_HEADER)
        file(SHA256 ${ARG_OWN_HEADER} own)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_OWN_HEADER})
    endif()
    file(CONFIGURE OUTPUT CMakeFiles/${name}_pch.dir/cmake_pch.hxx.gch.sum
         CONTENT "${Qt6_VERSION} ${GTest_VERSION} ${ARG_HEADERS} ${own}")
endfunction()

set(TAILOR_CORE_HEADERS <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <span> <unordered_map>
    <vector> <QHash> <QList> <QObject> <QPointer> <QSet> <QString> <QStringList> <QVariant>)
set(TAILOR_WIDGET_HEADERS ${TAILOR_CORE_HEADERS} <QApplication> <QComboBox> <QDialog> <QIcon> <QLabel> <QLineEdit>
    <QMenu> <QMouseEvent> <QPainter> <QPushButton> <QTimer> <QTreeWidget>)

tailor_precompile(core HEADERS ${TAILOR_CORE_HEADERS} LINK Qt6::Core)
tailor_precompile(widgets HEADERS ${TAILOR_WIDGET_HEADERS} LINK Qt6::Widgets)

# tailor_folder(<target> <folder> <STATIC|SHARED|MODULE|OBJECT|EXECUTABLE> PCH <name> [LINK <library>...])
function(tailor_folder target folder kind)
    cmake_parse_arguments(ARG "" "PCH" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    # AUTOMOC runs again only when a file that it knows has changed, so one of them changes with the folder's contents.
    string(REPLACE ${PROJECT_SOURCE_DIR}/ "\n// " listing "${sources}")
    file(CONFIGURE OUTPUT ${target}_files.cpp CONTENT "// The files of ${target}:${listing}")
    list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.cpp)
    if(kind STREQUAL EXECUTABLE)
        add_executable(${target} ${sources})
        # A precompiled header only serves code that is compiled with the same options.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    else()
        add_library(${target} ${kind} ${sources})
        set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    endif()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH}_pch)
endfunction()
