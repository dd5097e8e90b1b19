// Writes the fuzz targets' seed corpus into the folder given (made if
// needed): every known encoding of the FastRTPS tests, each placed at start
// offsets 0 to 3 (the C binding writes them there, padding included),
// behind the selector octet that chooses its type and offset.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "qv_test/streams.hpp"
#include "qv_test/values.hpp"
#include "fuzz_input.hpp"
#include "qv_test/wire_vectors.hpp"

namespace
{

void write_file(const std::string & path, uint8_t selector, const qv_test::Octets & payload)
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
  for (size_t type = 0; type < qv_test::kTypeCount; ++type) {
    qv_test::with_type(type, [&](auto tag) {
        using Cpp = typename decltype(tag)::type;
        using Binding = qv_test::CBinding<Cpp>;
        size_t number = 0;
        for (const auto & known : qv_test::wire_cases<typename Binding::Record>()) {
          qv_test::CMessage<Cpp> message;
          known.build(message.record);
          for (size_t offset = 0; offset < 4; ++offset) {
            write_file(
              folder + "/" + Binding::name + "-" + std::to_string(number) + "-at-" + std::to_string(offset),
              qv_test::selector(type, offset), qv_test::encode_c<Cpp>(message.record, offset));
            ++files;
          }
          ++number;
        }
      });
  }
  std::printf("%zu seed inputs in %s\n", files, folder.c_str());
  return 0;
}
