/*
 * Decides whether a file is a complete ELF shared object that this process could load, using plain
 * reads and never mapping it. The checks run from the outside in: file type, ELF header, program
 * headers, the segments they describe, then the section header table. Each step relies on the ones
 * before it, and the first failure becomes the returned text.
 */
#include "elf_check.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kThisMachine = EM_AARCH64;
#elif defined(__riscv)
constexpr Elf64_Half kThisMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr Elf64_Half kThisMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr Elf64_Half kThisMachine = EM_S390;
#else
#error "the machine's ELF code is not known here"
#endif
static_assert(sizeof(void*) == 8, "the engine check reads 64-bit ELF files");

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kThisByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kThisByteOrder = ELFDATA2MSB;
#endif

// Reads `size` bytes at `offset`; false when the file ends before.
bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    // pread may deliver fewer bytes than asked, so the loop advances until the request is filled.
    // A signal only causes a retry, while end of file or another error gives false.
    const ssize_t n = ::pread(fd, bytes, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

std::string CutShort(unsigned long long needed, unsigned long long size) {
  return "it is cut short: it needs " + std::to_string(needed) + " bytes, the file has " +
         std::to_string(size);
}

// Returns the first problem found, or nullopt. The descriptor stays open, since the caller closes
// it.
std::optional<std::string> ProblemOfOpenFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::string(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return std::string("it is not an ordinary file");
  const auto size = static_cast<unsigned long long>(st.st_size);
  Elf64_Ehdr header{};
  if (size < sizeof header || !ReadAt(fd, &header, sizeof header, 0)) {
    return std::string("it is too short for a shared library");
  }
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    return std::string("it is not an ELF file");
  }
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kThisByteOrder ||
      header.e_machine != kThisMachine) {
    return std::string("it is built for another machine");
  }
  if (header.e_type != ET_DYN) return std::string("it is not a shared library");
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0) {
    return std::string("its program headers are damaged");
  }
  // End of the program header table: with e_phoff 64 and nine entries of 56 bytes it is 64 + 504 =
  // 568.
  const unsigned long long tableEnd =
      header.e_phoff + static_cast<unsigned long long>(header.e_phnum) * sizeof(Elf64_Phdr);
  // The offset is tested by itself as well, because a huge e_phoff could make the sum wrap round
  // to a small number.
  if (header.e_phoff > size || tableEnd > size) return CutShort(tableEnd, size);
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Elf64_Phdr),
              static_cast<off_t>(header.e_phoff))) {
    return CutShort(tableEnd, size);
  }
  bool loads = false;
  for (const Elf64_Phdr& segment : segments) {
    // Other segment types are not checked against the file size.
    if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
    loads = loads || segment.p_type == PT_LOAD;
    const unsigned long long end = segment.p_offset + segment.p_filesz;
    // An end below its own offset means the 64-bit sum wrapped, which the comparison with the size
    // alone would miss.
    if (segment.p_offset > size || end < segment.p_offset || end > size) {
      return CutShort(end, size);
    }
  }
  if (!loads) return std::string("it loads nothing");
  // The section headers come last: a file cut anywhere loses them.
  if (header.e_shnum != 0) {
    if (header.e_shentsize != sizeof(Elf64_Shdr)) return std::string("its section headers are damaged");
    const unsigned long long sectionsEnd =
        header.e_shoff + static_cast<unsigned long long>(header.e_shnum) * sizeof(Elf64_Shdr);
    if (header.e_shoff > size || sectionsEnd > size) return CutShort(sectionsEnd, size);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SharedObjectProblem(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the file type check then
  // turns it down.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::string(std::strerror(errno));
  std::optional<std::string> problem = ProblemOfOpenFile(fd);
  ::close(fd);
  return problem;
}

}  // namespace platform
