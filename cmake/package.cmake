# The release: quillaro-<version>-win64.zip with quillaro.exe, the licence and
# a readme for Windows users at its top, and its SHA-256 in <zip>.sha256
# beside it. `cmake --build <dir> --target package` makes both; CPack's ZIP
# generator writes the archive itself (through CMake's own libarchive).

# Windows line ends, so that every editor there shows the lines; and a .txt
# name for the licence, so that a double-click opens it.
set(quillaro_release_texts ${CMAKE_BINARY_DIR}/release-texts)
configure_file(LICENSE ${quillaro_release_texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(res/README.txt.in ${quillaro_release_texts}/README.txt @ONLY NEWLINE_STYLE CRLF)

install(TARGETS quillaro RUNTIME DESTINATION .)
install(FILES ${quillaro_release_texts}/LICENSE.txt ${quillaro_release_texts}/README.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${QUILLARO_RELEASE_NAME})
# Windows' "Extract All" already makes a folder named after the zip; a folder
# inside the zip would nest a second one.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)
