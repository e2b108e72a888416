// Feeds damaged copies of real files to the program's own readers: the tree files, the settings,
// the cards, GBK text, the update pages and pictures. Any input may give nonsense, but none may
// crash the reader or keep it busy. A fault names the input, which --only=NUMBER gives again.
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/cards/card_cipher.h"
#include "app/cards/card_files.h"
#include "app/editor/character_count.h"
#include "app/library/text_file.h"
#include "app/library/tree_file.h"
#include "app/library/tree_store.h"
#include "app/shell/preferences.h"
#include "app/web/network_settings.h"
#include "app/web/update_pages.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "stress/common.h"
#include "tests/support/scratch_folder.h"

namespace {

// The watchdog wakes every 500 ms, so a hang is told up to about half a second after this limit.
constexpr int kHangMs = 20'000;
// Damage cuts back to this after each step. Six repeated runs can add 6 * 64 * 512 = 196,608
// bytes, so a sample of over 65,536 bytes can reach the limit.
constexpr std::size_t kMostBytes = 256 * 1024;

// Bytes that mean something to one of the readers.
constexpr std::array<char, 14> kTelling{'^', '\\', '[', ']', '=',  '\r',   '\n',
                                        ',', '|',  '%', ';', '\0', '\x81', '\xFF'};

// Both forms give the same entries in the same order, once as full paths and once as bare names,
// so that ReadTrees can match a damaged tree of one against a whole tree of the other. Entry 2 has
// a ^ inside its own name and entry 3 has one ^ more than entry 0, so even the undamaged text
// splits unevenly.
std::string TreeSample(bool paths) {
  const std::string top = paths ? "C:\\书\\书籍\\卷一" : "卷一";
  // With paths, 第一章 becomes C:\书\书籍\卷一\第一章.txt; without, it stays as it is.
  const auto chapter = [&](const char* name) {
    return paths ? top + "\\" + name + ".txt" : std::string(name);
  };
  return "[章节]\r\n0=" + top + "^^-1\r\n1=" + chapter("第一章") + "^" + top +
         "^0\r\n2=" + chapter("誠運^乛") + "^" + top +
         "^0\r\n3=D:\\稿^^^-1\r\n4=D:\\稿\\序.txt^D:\\稿^^3\r\n" + "[次数]\r\n次数1=6\r\n";
}

// The contents are encrypted here because ReadCards decrypts them: damage then falls on the hex
// text as well as on the keys and sections. Entry 1 is left empty on purpose, as a card without
// content.
std::string CardSample() {
  return "[人物]\r\n0=" + app::EncryptToHex("张三,剑客\r\n江南人") +
         "\r\n1=\r\n2=" + app::EncryptToHex("李四,书生") +
         "\r\n[次数]\r\n次数1=3\r\n[人物格式]\r\n格式1=" + app::EncryptToHex("姓名：\r\n年龄：") +
         "\r\n";
}

std::string AsString(platform::ByteView bytes) { return std::string(platform::AsText(bytes)); }

// The samples must not be empty, since main and Damage both pick one from 0 to size - 1.
struct Reader {
  const char* name;
  std::vector<std::string> samples;
  // Gets the damaged input and a folder to put files in.
  std::function<void(const std::string&, const test::ScratchFolder&)> read;
};

// Keeps the optimiser from dropping a result nobody looks at.
std::atomic<std::size_t> sink = 0;

void ReadTrees(const std::string& bytes, const test::ScratchFolder& folder) {
  const platform::IniFile file(bytes);
  const app::LoadedTree names = app::LoadTreeFromIni(file);
  const app::LoadedTree paths = app::LoadTreeFromIni(platform::IniFile(TreeSample(true)));
  // The damaged tree stands on either side in turn, as the names and as the paths.
  sink += app::KeepWhatAgrees(names.tree, paths.tree, "C:\\书\\书籍").names.size();
  sink += app::KeepWhatAgrees(paths.tree, names.tree, "C:\\书\\书籍").paths.size();
  // The choice hangs on the length alone, not on a random draw, so an input repeated with --only
  // takes the same way. An empty input goes through the files too, as 0 % 16 is 0.
  if (bytes.size() % 16 == 0) {  // now and then through the files, as the program reads them
    const app::ProgramFiles files(folder.Path());
    folder.Write("配置\\a1.ini", bytes);
    folder.Write("配置\\a2.ini", TreeSample(true));
    app::TreeStore store(files);
    sink += store.Load().names.size();
  }
}

void ReadSettings(const std::string& bytes, const test::ScratchFolder& folder) {
  const platform::IniFile file(bytes);
  for (const app::Setting& setting :
       {app::kThemeKind, app::kThemeColor, app::kFontFace, app::kFontSize, app::kAlignment,
        app::kLetterCase, app::kTreePosition, app::kHasRunBefore}) {
    sink += file.GetInteger(setting.section, setting.key, setting.fallback);
  }
  sink += app::NetworkSettings::From(file).startPage.size();
  sink += file.Keys("a").size() + file.Content().size();
  if (bytes.size() % 16 == 0) {
    folder.Write("配置\\color.ini", bytes);
    const app::Preferences preferences(folder.PathOf("配置\\color.ini"));
    sink += preferences.Get(app::kFontSize);
  }
}

void ReadCards(const std::string& bytes, const test::ScratchFolder&) {
  platform::IniFile file(bytes);
  for (const app::CardGroup group : app::kCardGroups) {
    app::CardIni cards(file, group);
    for (const int key : cards.Keys()) sink += cards.Read(key).content.size();
    sink += app::ReadTemplate(file, group).size();
  }
  // The whole input is also taken as hex, so the decryption gets bytes that no INI parsing has
  // sorted out first.
  sink += app::DecryptFromHex(bytes).size();
  // On an input shorter than two bytes, substr gives what there is, down to an empty string.
  sink += app::HexToInt(bytes.substr(0, 2));
}

void ReadText(const std::string& bytes, const test::ScratchFolder& folder) {
  // The loop ends only if every width is at least 1. A width of 0 would stay on the same byte
  // until the watchdog ends the run.
  for (std::size_t at = 0; at < bytes.size(); at += platform::CharacterWidth(bytes, at)) ++sink;
  sink += app::CountCharacters(bytes).WithoutSymbols();
  // Results such as kNotFound are added as they come: sink is unsigned and may wrap round, and its
  // value is not used.
  sink += platform::Find(bytes, "運", 0, platform::Case::Ignore);
  sink += platform::FindLast(bytes, "\\", platform::kNotFound, platform::Case::Ignore);
  sink += platform::Split(bytes, "^").size() + platform::Trim(bytes).size();
  sink += platform::ToUpper(bytes).size() + platform::ToLower(bytes).size();
  sink += platform::ReplaceAll(bytes, "乛", "|", platform::Case::Ignore).size();
  sink += static_cast<std::size_t>(platform::ParseInteger(bytes));
  sink += platform::FromWide(platform::ToWide(bytes)).size();
  if (bytes.size() % 16 == 0) {
    folder.Write("章.txt", bytes);
    if (const auto file = app::TextFile::Open(folder.PathOf("章.txt"))) {
      sink += file->Text().size();
    }
  }
}

void ReadPages(const std::string& bytes, const test::ScratchFolder&) {
  sink += app::UsageCountIn(bytes).size();
  sink += app::VersionIn(bytes, "_网盘").size() + app::VersionIn(bytes, "").size();
  sink += app::UrlDecode(bytes, true).size() + app::UrlDecode(bytes, false).size();
  sink += app::Utf8ToGbk(bytes).size() + app::ExtractDigits(bytes).size();
}

// Each input goes to both decoders, whichever kind its sample is. A refusal is as good as a
// picture here.
void ReadPictures(const std::string& bytes, const test::ScratchFolder&) {
  if (platform::DecodeJpeg(platform::AsBytes(bytes))) ++sink;
  if (platform::DecodeIcon(platform::AsBytes(bytes))) ++sink;
}

std::vector<Reader> Readers() {
  const std::string page = platform::FromWide(L"<html>本页已浏览 1234 次</html>", CP_UTF8);
  // The order matters: input n goes to reader n % 6, so moving or adding a reader, or changing a
  // sample, makes old input numbers mean other bytes. The explicit length 5 in the text samples
  // keeps the zero byte and what follows it. The last page sample mixes whole escapes with a wrong
  // one, %zz, and one cut off at the end.
  return {
      {"tree", {TreeSample(false), TreeSample(true)}, ReadTrees},
      {"settings",
       {"[a]\r\na1=2\r\n[color]\r\ncolor1=16711680\r\n[字体设置]\r\n字体=127\r\n大小=17\r\n对齐="
        "1\r\n"
        "大小写=2\r\n[树形框位置]\r\n位置=3\r\n[第几次]\r\n次数=1\r\n",
        "[update]\r\nusage_page=http://127.0.0.1/u\r\ndownload_page=http://127.0.0.1/d\r\n"
        "version_marker=_网盘\r\n[lookup]\r\nstart_page=http://127.0.0.1/\r\n"},
       ReadSettings},
      {"cards", {CardSample()}, ReadCards},
      {"text",
       {"第一回　誠心\r\n運氣乛 ABC abc １２３，。\r\n\\^|",
        std::string("\xE4\xB8\xAD\x00\x81", 5)},
       ReadText},
      {"pages", {page, "下载|Velorin v2_网盘", "%E4%B8%AD%2b%zz%"}, ReadPages},
      {"pictures",
       {AsString(platform::BuiltInPicture("bold_off")),
        AsString(platform::BuiltInPicture("italic_on")),
        AsString(platform::BuiltInPicture("lookup_icon"))},
       ReadPictures},
  };
}

// Spoils a copy of a sample with a few bit flips, telling bytes, cuts, splices and random runs.
std::string Damage(std::string bytes, const std::vector<std::string>& samples,
                   stress::Chance& chance) {
  // For 10 bytes this gives 0 to 9, a byte that exists, or with end set 0 to 10, where 10 is a
  // place to insert or the full length to keep.
  const auto at = [&](bool end) {
    return static_cast<std::size_t>(
        chance.Between(0, static_cast<int>(bytes.size()) - (end ? 0 : 1)));
  };
  for (int steps = chance.Between(1, 6); steps > 0; --steps) {
    // An empty text has no byte to flip, erase or repeat, so it gets noise, which can go in at 0.
    switch (bytes.empty() ? 4 : chance.Between(0, 6)) {
      case 0: bytes[at(false)] ^= static_cast<char>(1 << chance.Between(0, 7)); break;
      case 1: bytes[at(false)] = kTelling[chance.Between(0, kTelling.size() - 1)]; break;
      case 2: bytes.resize(at(true)); break;
      case 3: {  // a piece of some sample, maybe the same one
        const std::string& other = samples[chance.Between(0, static_cast<int>(samples.size()) - 1)];
        if (other.empty()) break;
        const auto from =
            static_cast<std::size_t>(chance.Between(0, static_cast<int>(other.size()) - 1));
        // Near the end of the sample substr gives fewer bytes than asked for.
        bytes.insert(at(true), other.substr(from, chance.Between(1, 4096)));
        break;
      }
      case 4: {
        std::string noise(chance.Between(1, 64), '\0');
        for (char& byte : noise) byte = static_cast<char>(chance.Between(0, 255));
        bytes.insert(at(true), noise);
        break;
      }
      case 5: bytes.erase(at(false), chance.Between(1, 256)); break;
      default: {  // a run repeated, as a damaged disk or a bad copy may give
        const std::size_t from = at(false);
        // A copy of its own, since each insert below moves the bytes it came from.
        const std::string run = bytes.substr(from, chance.Between(1, 512));
        for (int copies = chance.Between(1, 64); copies > 0; --copies) bytes.insert(from, run);
        break;
      }
    }
    if (bytes.size() > kMostBytes) bytes.resize(kMostBytes);
  }
  return bytes;
}

// The number of the input being read, or -1 between inputs. The main thread sets it, and the
// watchdog and the crash handler read it.
std::atomic<int> current{-1};
std::atomic<ULONGLONG> startedAt{0};
const char* currentReader = "";

// Ends the process at once with code 3, where a hang gives 2. The output is flushed by hand
// because ExitProcess goes round the C runtime's own exit.
LONG WINAPI TellCrash(EXCEPTION_POINTERS* exception) {
  std::printf("  FAULT: %s reader crashed (exception %08lX) on input %d\n", currentReader,
              exception->ExceptionRecord->ExceptionCode, current.load());
  std::printf("stress.readers: FAIL\n");
  std::fflush(stdout);
  ExitProcess(3);
}

// Ends the run when one input keeps a reader busy for longer than any input should.
void WatchForHangs(const std::atomic<bool>& done) {
  while (!done) {
    Sleep(500);
    // Taken once, so that the input tested is also the one named in the message.
    const int input = current;
    if (input >= 0 && GetTickCount64() - startedAt > kHangMs) {
      std::printf("  FAULT: %s reader hangs on input %d\n", currentReader, input);
      std::printf("stress.readers: FAIL\n");
      std::fflush(stdout);
      ExitProcess(2);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const stress::Options options(argc, argv);
  const int count = options.Integer("inputs", 100'000);
  const int seed = options.Integer("seed", 1);
  const int only = options.Integer("only", -1);
  std::printf("Feeding %d damaged inputs to the readers (seed %d)\n", count, seed);
  SetUnhandledExceptionFilter(TellCrash);

  const test::ScratchFolder folder;
  const std::vector<Reader> readers = Readers();
  std::vector<int> fed(readers.size());
  std::vector<double> spentMs(readers.size());
  std::atomic<bool> done = false;
  std::thread watchdog(WatchForHangs, std::cref(done));

  stress::Chance chance(static_cast<std::uint32_t>(seed));
  for (int input = 0; input < count; ++input) {
    // Readers take turns: with six of them, input 13 goes to 13 % 6 = 1, the settings.
    const std::size_t which = static_cast<std::size_t>(input) % readers.size();
    const Reader& reader = readers[which];
    const std::string& sample = reader.samples[chance.Between(0, reader.samples.size() - 1)];
    const std::string damaged = Damage(sample, reader.samples, chance);
    // Skipped only after the damage is done, because every input draws from the same random
    // sequence. Skipping earlier would give input 700 other bytes under --only=700 than in the
    // full run. The seed must be the same too, and the number below the count of inputs.
    if (only >= 0 && input != only) continue;
    currentReader = reader.name;
    // The time is set before the number. The other way round, the watchdog could see the first
    // input with a start of 0 and take the time since Windows started for a hang.
    startedAt = GetTickCount64();
    current = input;
    const double start = stress::ElapsedMs();
    reader.read(damaged, folder);
    spentMs[which] += stress::ElapsedMs() - start;
    ++fed[which];
    // Damaging the next input is thus not watched as if a reader were busy.
    current = -1;
  }
  // The watchdog looks at this after each sleep, so join may wait up to half a second. Without the
  // join, destroying the running thread object would terminate the program.
  done = true;
  watchdog.join();

  for (std::size_t i = 0; i < readers.size(); ++i) {
    std::printf("  %-9s %6d inputs  %8.0f ms\n", readers[i].name, fed[i], spentMs[i]);
  }
  // A crash or hang has ended the process before this point, so the verdict here starts with no
  // fault noted.
  return stress::Verdict().Finish("stress.readers");
}
