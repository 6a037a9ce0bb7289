# Builds one Windows installer with wixl from the configured .wxs.
#   cmake -D WIXL=wixl -D ARCH=x64|x86 -D WXS=file.wxs -D VERSION=1.0.1 -D ICON=file.ico
#         -D BIN_FOLDER=folder -D OUTPUT=file.msi [-D INSTALL_FROM=build-folder]
#         [-D PROGRAM=file] -P BuildMsi.cmake
# With INSTALL_FROM, the build is first installed, stripped, into the parent of BIN_FOLDER, so the
# package ships what `cmake --install` lays out; PROGRAM then takes the program's place. Every
# file in BIN_FOLDER must be one the package names and every file it names must be there: an
# installed file that the package lacks stops the build.
foreach(variable WIXL ARCH WXS VERSION ICON BIN_FOLDER OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "BuildMsi.cmake: ${variable} is not set")
    endif()
endforeach()

if(DEFINED INSTALL_FROM)
    get_filename_component(stage "${BIN_FOLDER}" DIRECTORY)
    file(REMOVE_RECURSE "${stage}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${INSTALL_FROM}" --prefix "${stage}"
        --strip OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Installing ${INSTALL_FROM} into ${stage} failed")
    endif()
endif()
if(DEFINED PROGRAM)
    file(COPY_FILE "${PROGRAM}" "${BIN_FOLDER}/vexamail.exe")
endif()

file(READ "${WXS}" source)
string(REGEX MATCHALL "Source=\"\\$\\(var\\.BinFolder\\)/[^\"]+\"" named "${source}")
list(TRANSFORM named REPLACE "^Source=\"\\$\\(var\\.BinFolder\\)/(.+)\"$" "\\1")
list(SORT named)
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE "${BIN_FOLDER}" "${BIN_FOLDER}/*")
list(SORT present)
if(NOT named STREQUAL present)
    message(FATAL_ERROR "The installer names [${named}], but ${BIN_FOLDER} holds [${present}]")
endif()

# Windows Installer compares three fields; the upgrade's upper bound is the next build number.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "BuildMsi.cmake: ${VERSION} is no version of three fields")
endif()
math(EXPR next_build "${CMAKE_MATCH_3} + 1")
set(next_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_build}")

# wixl finds files only by paths relative to the .wxs file's folder.
get_filename_component(wxs_folder "${WXS}" DIRECTORY)
file(RELATIVE_PATH bin_folder "${wxs_folder}" "${BIN_FOLDER}")
file(RELATIVE_PATH icon "${wxs_folder}" "${ICON}")
execute_process(COMMAND "${WIXL}" --arch "${ARCH}" -D "Version=${VERSION}"
    -D "NextVersion=${next_version}" -D "BinFolder=${bin_folder}" -D "IconFile=${icon}"
    -o "${OUTPUT}.part" "${WXS}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}.part")
    message(FATAL_ERROR "wixl could not build ${OUTPUT}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
