# Writes FILE.sha256 beside FILE in the form sha256sum reads: the SHA-256 of
# FILE, two spaces and its name. Run after a build of FILE:
#   cmake -DFILE=<path> -P RecordChecksum.cmake
file(SHA256 "${FILE}" hash)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${hash}  ${name}\n")
