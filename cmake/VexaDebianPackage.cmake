# The Debian package of the Linux program, made by CPack from the native build:
#   cmake --build --preset native --target package   writes vexamail_<version>-1_<arch>.deb
# It holds the files of the install component "program" (the program, its language modules, the
# mail library, the desktop files and the documentation) and of "debian" (the Debian changelog
# and lintian's overrides); nothing else the build installs. The DEB generator installs below
# /usr.

set(VEXA_DEBIAN_PACKAGE vexamail)
# The package's own revision of the project's version; a new package of the same build counts it
# up.
set(VEXA_DEBIAN_REVISION 1)
set(VEXA_DEBIAN_VERSION ${PROJECT_VERSION}-${VEXA_DEBIAN_REVISION})
set(VEXA_DEBIAN_MAINTAINER "${VEXA_COMPANY_NAME} <${VEXA_SUPPORT_ADDRESS}>")

# The changelog Debian asks of every package, one entry for this build.
string(TIMESTAMP VEXA_DEBIAN_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
    ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
vexa_gzip(${CMAKE_BINARY_DIR}/debian/changelog.Debian
    ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
# Only in the package: a plain install has no use for it.
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
    DESTINATION share/doc/${VEXA_DEBIAN_PACKAGE} COMPONENT debian EXCLUDE_FROM_ALL)

# Lintian's findings that hold for this package by design, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
    DESTINATION share/lintian/overrides RENAME ${VEXA_DEBIAN_PACKAGE}
    COMPONENT debian EXCLUDE_FROM_ALL)

# Text as lines of at most Width characters, broken between words.
function(_vexa_wrap text width out)
    # A semicolon of the text would separate list items: it travels as another character.
    string(ASCII 26 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
    set(lines "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER width)
            string(APPEND lines "${line}\n")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(REPLACE "${semicolon}" ";" text "${lines}${line}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The long description: the product's, then what the package holds; CPack indents its lines and
# marks the empty one.
_vexa_wrap("${VEXA_PRODUCT_DESCRIPTION}" 79 product_paragraph)
_vexa_wrap("The package holds the program with its French language module and the catalog \
module, which serves a translation made in a PO editor; the mail library, which hands the \
message to xdg-email; the menu entry, the icon and the software centre's description."
    79 package_paragraph)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VEXA_DEBIAN_PACKAGE})
set(CPACK_PACKAGE_VENDOR "${VEXA_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VEXA_DEBIAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VEXA_PRODUCT_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${product_paragraph}\n\n${package_paragraph}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# One package of the two components.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program debian)

set(CPACK_DEBIAN_PACKAGE_NAME ${VEXA_DEBIAN_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VEXA_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEXA_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VEXA_HOMEPAGE_URL}")
# The libraries the program and its modules link, found by dpkg-shlibdeps, and xdg-email, which
# the mail library starts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package_source target that CPack adds as well packs the source tree, without the build
# folders and the repository's history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/")

include(CPack)
