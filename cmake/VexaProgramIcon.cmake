# vexa_add_program_icon(target svg)
# Gives a Windows program its main icon, resource id 1: the icon that Explorer, the Start menu,
# the window's title bar and the taskbar show. It is drawn from the SVG at build time, at the sizes
# Windows picks from (small and large icons at 96 to 192 dots per inch, and 256 pixels for the
# large views of Explorer, kept as PNG inside the icon as Windows reads it). The icon file's path
# is the target's property VEXA_ICON_FILE.
function(vexa_add_program_icon target svg)
    find_program(VEXA_RSVG_CONVERT rsvg-convert)
    find_program(VEXA_ICOTOOL icotool)
    if(NOT VEXA_RSVG_CONVERT OR NOT VEXA_ICOTOOL)
        message(FATAL_ERROR "The program icon is drawn with rsvg-convert (Debian package "
            "librsvg2-bin) and packed with icotool (package icoutils); install both.")
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon)
    set(icon ${folder}/${target}.ico)
    set(draw "")
    set(images "")
    foreach(size 16 20 24 32 40 48 64 256)
        list(APPEND draw COMMAND ${VEXA_RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/${size}.png
            ${svg})
        if(NOT size EQUAL 256)
            list(APPEND images ${folder}/${size}.png)
        endif()
    endforeach()
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        ${draw}
        COMMAND ${VEXA_ICOTOOL} -c -o ${icon} ${images} -r ${folder}/256.png
        DEPENDS ${svg}
        COMMENT "Drawing the icon of ${target}"
        VERBATIM)
    file(CONFIGURE OUTPUT ${folder}/icon.rc CONTENT "1 ICON \"${icon}\"\n")
    target_sources(${target} PRIVATE ${folder}/icon.rc ${icon})
    set_property(SOURCE ${folder}/icon.rc APPEND PROPERTY OBJECT_DEPENDS ${icon})
    set_target_properties(${target} PROPERTIES VEXA_ICON_FILE ${icon})
endfunction()
