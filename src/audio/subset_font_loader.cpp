// The file callbacks through which FluidSynth reads registered subset fonts.
#include "audio/subset_font_loader.h"

#include <fluidsynth.h>
#include <sys/stat.h>

#include <map>
#include <mutex>

namespace jadeink::audio {
namespace {

// FluidSynth calls the callbacks from whichever thread loads samples.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const SubsetFontFile>> fonts;
  unsigned long long nextNumber = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::shared_ptr<const SubsetFontFile> FindFont(const char* name) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.fonts.find(name);
  return found == registry.fonts.end() ? nullptr : found->second;
}

struct OpenFont {
  std::shared_ptr<const SubsetFontFile> font;
  std::FILE* file;
  std::uint64_t position = 0;
};

// The real font must still be the file the subset was cut from, or the offsets would be wrong.
void* OpenCallback(const char* name) {
  std::shared_ptr<const SubsetFontFile> font = FindFont(name);
  if (!font) return nullptr;
  std::FILE* file = std::fopen(font->FontPath().c_str(), "rb");
  if (!file) return nullptr;
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || static_cast<std::uint64_t>(status.st_size) != font->FontSize()) {
    std::fclose(file);
    return nullptr;
  }
  return new OpenFont{std::move(font), file};
}

int ReadCallback(void* buffer, fluid_long_long_t count, void* handle) {
  auto* open = static_cast<OpenFont*>(handle);
  if (count < 0 || !open->font->Read(open->file, open->position, static_cast<std::size_t>(count),
                                     static_cast<char*>(buffer)))
    return FLUID_FAILED;
  open->position += static_cast<std::uint64_t>(count);
  return FLUID_OK;
}

// Like fseek: a position past the end is allowed, and reading there fails.
int SeekCallback(void* handle, fluid_long_long_t offset, int origin) {
  auto* open = static_cast<OpenFont*>(handle);
  fluid_long_long_t base = 0;
  if (origin == SEEK_CUR) base = static_cast<fluid_long_long_t>(open->position);
  if (origin == SEEK_END) base = static_cast<fluid_long_long_t>(open->font->Size());
  if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return FLUID_FAILED;
  if (offset < -base) return FLUID_FAILED;
  open->position = static_cast<std::uint64_t>(base + offset);
  return FLUID_OK;
}

int CloseCallback(void* handle) {
  auto* open = static_cast<OpenFont*>(handle);
  std::fclose(open->file);
  delete open;
  return FLUID_OK;
}

fluid_long_long_t TellCallback(void* handle) {
  return static_cast<fluid_long_long_t>(static_cast<OpenFont*>(handle)->position);
}

}  // namespace

fluid_sfloader_t* NewSubsetFontLoader(fluid_settings_t* settings) {
  fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
  if (loader && fluid_sfloader_set_callbacks(loader, OpenCallback, ReadCallback, SeekCallback, TellCallback,
                                             CloseCallback) != FLUID_OK) {
    delete_fluid_sfloader(loader);
    return nullptr;
  }
  return loader;
}

SubsetFontRegistration::SubsetFontRegistration(SubsetFontFile font) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  // Unlike any font file's path in practice, so the default loader finds nothing under it.
  name_ = "subset " + std::to_string(registry.nextNumber++) + " of " + font.FontPath();
  registry.fonts.emplace(name_, std::make_shared<const SubsetFontFile>(std::move(font)));
}

SubsetFontRegistration::~SubsetFontRegistration() {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  registry.fonts.erase(name_);
}

}  // namespace jadeink::audio
