# Writes the string table and the resource list of one resource library. The headers stay the only place where an
# id stands beside its text or its name.
#
#   OUTPUT        the folder that takes strings.txt and contents.qrc
#   STRINGS       the headers with the ResString constants
#   TRANSLATIONS  optional: table lines that take the place of their id's fallback
#   ICONS         optional: the header with the icon ids
#   ICON_FOLDER   where the drawing of kIconName is found as Name.svg

# A semicolon would split the lists below, so this character stands in for it until the table is written.
string(ASCII 1 semicolon)

function(read_text path result)
    file(READ ${path} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(ids "")
foreach(header IN LISTS STRINGS)
    read_text(${header} source)
    # Join the literals of a text that spans lines. The table has the same escapes as they do.
    string(REGEX REPLACE "\"\n *u\"" "" source "${source}")
    string(REGEX MATCHALL "{[ \n]*[0-9]+,[ \n]*u\"[^\n]*\"}" entries "${source}")
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "([0-9]+),[ \n]*u\"(.*)\"}" match "${entry}")
        if(DEFINED text_${CMAKE_MATCH_1})
            # One entry would hide the difference between an id's fallbacks.
            list(REMOVE_ITEM ids ${CMAKE_MATCH_1})
        else()
            list(APPEND ids ${CMAKE_MATCH_1})
            set(text_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        endif()
    endforeach()
endforeach()

if(TRANSLATIONS)
    read_text(${TRANSLATIONS} source)
    string(REGEX MATCHALL "\n[0-9]+\t[^\n]*" entries "\n${source}")
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "([0-9]+)\t(.*)" match "${entry}")
        set(text_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
endif()

list(SORT ids COMPARE NATURAL)
set(table "")
foreach(id IN LISTS ids)
    string(APPEND table "${id}\t${text_${id}}\n")
endforeach()
string(REPLACE "${semicolon}" ";" table "${table}")
file(WRITE ${OUTPUT}/strings.txt "${table}")

set(files "<file>strings.txt</file>\n")
if(ICONS)
    file(READ ${ICONS} source)
    string(REGEX MATCHALL "kIcon[A-Za-z]+ = [0-9]+" entries "${source}")
    file(MAKE_DIRECTORY ${OUTPUT}/icons)
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "kIcon([A-Za-z]+) = ([0-9]+)" match "${entry}")
        file(COPY_FILE ${ICON_FOLDER}/${CMAKE_MATCH_1}.svg ${OUTPUT}/icons/${CMAKE_MATCH_2}.svg)
        string(APPEND files "<file>icons/${CMAKE_MATCH_2}.svg</file>\n")
    endforeach()
endif()
file(WRITE ${OUTPUT}/contents.qrc "<RCC><qresource>\n${files}</qresource></RCC>\n")
