# Writes a C++ source that holds a file's bytes and a function that hands them out.
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=res/X.h -DFUNCTION=name -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT} when the program is built.\n"
  "#include \"${HEADER}\"\n\nnamespace {\nconst unsigned char g_abData[] = {\n${bytes}};\n}\n\n"
  "const unsigned char* ${FUNCTION}(std::size_t* pnSize) {\n"
  "    *pnSize = sizeof g_abData;\n    return g_abData;\n}\n")
