# kivaro_public_headers(<variable> <source folder>)
#
# The headers that a program includes, relative to src/kivaro: the door of each component folder, the
# services and errors that a program may replace or catch, and every header that these include in turn,
# whatever its floor. The other headers, the inner parts of the components and the logic that no door
# reaches, are not installed, so that a program cannot come to lean on them.
#
# `cmake --install` reads the includes as it installs, and so follows the headers as they are then.
set(KIVARO_DOOR_HEADERS
    input/SEdit.h
    grid/SDBGrid.h
    binding/DBFrontEnd.h
    barcode/CBarCode.h
    decor/KvStdCtrls.h
    button/SBtn.h
    dirtree/DirectoryView.h
    platform/Services.h
    platform/Exception.h)

function(kivaro_public_headers variable source_dir)
    set(pending ${KIVARO_DOOR_HEADERS})
    set(found)
    while(pending)
        list(POP_FRONT pending header)
        # Export.h and Version.h are made by the build, and include no other.
        if(header IN_LIST found OR NOT EXISTS ${source_dir}/${header})
            continue()
        endif()
        list(APPEND found ${header})
        file(STRINGS ${source_dir}/${header} includes REGEX "^#include <kivaro/")
        list(TRANSFORM includes REPLACE "^#include <kivaro/([^>]+)>.*" "\\1")
        list(APPEND pending ${includes})
    endwhile()
    list(SORT found)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
