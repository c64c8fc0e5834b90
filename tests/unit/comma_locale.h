// A German locale (decimal comma) for the tests that hold numbers to a
// decimal point whatever the locale says: from ANTCALC_TEST_LOCPATH, or
// made with localedef where the build gives none.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace antcalc::test {

// A folder of locales made by this test where the build gives none.
struct OwnLocales {
  std::string folder;
  ~OwnLocales() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
};

// Switches the process to a German locale (decimal comma) for the life of
// the object, from ANTCALC_TEST_LOCPATH or made here with localedef.
class CommaLocale {
 public:
  CommaLocale(const std::string& name, const std::string& charmap) {
    const char* given = std::getenv("ANTCALC_TEST_LOCPATH");
    std::string path = given != nullptr ? given : "";
    if (Use(path, name)) return;
    static OwnLocales own;
    if (own.folder.empty()) {
      char folder[] = "/tmp/antcalc-locales-XXXXXX";
      if (mkdtemp(folder) != nullptr) own.folder = folder;
    }
    if (own.folder.empty()) return;
    const std::string command =
        "localedef -i de_DE -f " + charmap + " " + own.folder + "/" + name + " >/dev/null 2>&1";
    if (std::system(command.c_str()) < 0) return;
    Use(path.empty() ? own.folder : path + ":" + own.folder, name);
  }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  // The C library remembers a locale it did not find in a folder, so the
  // own folder is searched only once the locale is made there.
  bool Use(const std::string& path, const std::string& name) {
    if (path.empty())
      unsetenv("LOCPATH");
    else
      setenv("LOCPATH", path.c_str(), 1);
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr &&
              std::string(std::localeconv()->decimal_point) == ",";
    return active_;
  }
  bool active_ = false;
};

struct Locale {
  const char* name;
  const char* charmap;
};
constexpr Locale kCommaLocales[] = {{"de_DE.UTF-8", "UTF-8"}, {"de_DE.ISO-8859-1", "ISO-8859-1"}};

}  // namespace antcalc::test
