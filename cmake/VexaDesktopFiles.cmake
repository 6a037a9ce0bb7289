# The files that make the installed Linux program a desktop application beyond its menu entry:
# the AppStream description that software centres show, and the manual page. Both are made from
# the product texts of the top CMakeLists.txt and the project's version.

# The AppStream id: the reversed host name of the product's web address and the program's name,
# as AppStream asks ("https://www.brenik.example/vexamail" gives "example.brenik.vexamail").
string(REGEX REPLACE "^[A-Za-z]+://([^/:]+).*$" "\\1" _vexa_host "${VEXA_HOMEPAGE_URL}")
if(_vexa_host STREQUAL VEXA_HOMEPAGE_URL OR NOT VEXA_HOMEPAGE_URL MATCHES "^https://")
    message(FATAL_ERROR "VEXA_HOMEPAGE_URL is no https address: '${VEXA_HOMEPAGE_URL}'")
endif()
string(TOLOWER "${_vexa_host}" _vexa_host)
string(REGEX REPLACE "^www\\." "" _vexa_host "${_vexa_host}")
string(REPLACE "." ";" _vexa_labels "${_vexa_host}")
list(REVERSE _vexa_labels)
list(JOIN _vexa_labels "." _vexa_reversed_host)
string(REPLACE "-" "_" VEXA_APPSTREAM_ID "${_vexa_reversed_host}.vexamail")

# The date of this build as the release date, fixed by SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP VEXA_BUILD_DATE "%Y-%m-%d" UTC)

# Text as XML character data or attribute value.
function(_vexa_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text for a manual page: backslashes doubled, and a line's leading dot or quote made plain.
function(_vexa_roff_escape text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A copy of Input compressed as Debian wants it: the best compression, no name or time stamp in
# the header, so that the same text always gives the same file.
function(vexa_gzip input output)
    execute_process(COMMAND gzip -9nc ${input} OUTPUT_FILE ${output} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${input}: ${status}")
    endif()
endfunction()

# vexa_install_metainfo(TEMPLATE DESKTOP-ID): the AppStream file share/metainfo/<id>.metainfo.xml
# from Template, with the desktop entry named DESKTOP-ID as its launchable.
function(vexa_install_metainfo template desktop_id)
    foreach(name PRODUCT_NAME PRODUCT_SUMMARY PRODUCT_DESCRIPTION COMPANY_NAME HOMEPAGE_URL
            LICENSE)
        _vexa_xml_escape("${VEXA_${name}}" XML_${name})
    endforeach()
    _vexa_xml_escape("${desktop_id}" XML_DESKTOP_ID)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${VEXA_APPSTREAM_ID}.metainfo.xml)
    configure_file(${template} ${output} @ONLY)
    install(FILES ${output} DESTINATION share/metainfo COMPONENT program)
endfunction()

# vexa_install_manual_page(TEMPLATE): the manual page of section 1 from Template (vexamail.1.in),
# compressed, in share/man/man1.
function(vexa_install_manual_page template)
    foreach(name PRODUCT_NAME PRODUCT_SUMMARY PRODUCT_DESCRIPTION SUPPORT_ADDRESS HOMEPAGE_URL)
        _vexa_roff_escape("${VEXA_${name}}" ROFF_${name})
    endforeach()
    get_filename_component(page ${template} NAME_WLE)
    configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
    vexa_gzip(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz DESTINATION share/man/man1
        COMPONENT program)
endfunction()
