// Writes the fuzz targets' seed corpus into the folder given (made if
// needed): every known encoding of the FastRTPS tests, each placed at start
// offsets 0 to 3 (the C binding writes them there, padding included),
// behind the selector octet that chooses its type and offset.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bindings.hpp"
#include "fuzz_input.hpp"
#include "wire_vectors.hpp"

namespace
{

void write_file(const std::string & path, uint8_t selector, const quorvel_check::Octets & payload)
{
  std::ofstream file(path, std::ios::binary);
  file.put(static_cast<char>(selector));
  file.write(reinterpret_cast<const char *>(payload.data()), static_cast<std::streamsize>(payload.size()));
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char ** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  size_t files = 0;
  for (size_t type = 0; type < quorvel_check::kTypeCount; ++type) {
    quorvel_check::with_type(type, [&](auto tag) {
        using Cpp = typename decltype(tag)::type;
        using Binding = quorvel_check::CBinding<Cpp>;
        size_t number = 0;
        for (const auto & known : quorvel_wire::wire_cases<typename Binding::Record>()) {
          quorvel_check::CMessage<Cpp> message;
          known.build(message.record);
          for (size_t offset = 0; offset < 4; ++offset) {
            write_file(
              folder + "/" + Binding::name + "-" + std::to_string(number) + "-at-" + std::to_string(offset),
              quorvel_fuzz::selector(type, offset), quorvel_check::encode_c<Cpp>(message.record, offset));
            ++files;
          }
          ++number;
        }
      });
  }
  std::printf("%zu seed inputs in %s\n", files, folder.c_str());
  return 0;
}
