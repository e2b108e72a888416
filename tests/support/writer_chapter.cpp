/*
 * Builds one fixed text of numbered paragraphs and hands it out whole, by range of lines, or as a
 * count. Everything is drawn from a single vector made on first use, so line indexes, markers and
 * the joined text agree with each other.
 */
#include "tests/support/writer_chapter.h"

#include <cstdio>
#include <vector>

#include "platform/text.h"

namespace test {
namespace {

// Each paragraph is one line in the editor, and the long ones wrap.
constexpr const char* kSentences[] = {
    "林晚推开木门，院子里的桂花正开得热闹，香气一直飘到巷子口。",
    "她在笔记本上写下第3行字：“明天去城南，找老周问清楚那封信的来历。”",
    "手机屏幕亮了一下，是一条Email提醒，标题只有两个字母：OK。",
    "雨下了整整7天，河水漫过石桥，镇上的人都说这是二十年来最大的一场雨。",
    "老周把眼镜往上推了推，慢慢地说：“那年是1998年，我还在邮局上班……”",
    "窗外传来卖豆腐的吆喝声——一声长，一声短，像是在唱一支老歌。",
    "她数了数抽屉里的信封，一共12个，每一个都盖着不同城市的邮戳。",
    "《山河旧事》的第二卷里写过这座桥，可书里说它叫“望归桥”，不叫石桥。",
    "陈默站在车站门口，手里攥着一张K字头的火车票，发车时间是晚上9点45分。",
    "“你真的要走？”她问。他没有回答，只是把围巾系得更紧了些。",
    "夜里风大，灯笼被吹得左右摇晃，影子落在墙上，忽长忽短。",
    "第二天一早，林晚在门缝里发现一张纸条，上面只写着：A-17，别告诉任何人。",
    "镇东头的茶馆开了四十多年，掌柜姓王，大家都叫他王伯；他记得每一位客人的口味。",
    "她打开电脑，在搜索框里输入“望归桥 1998”，跳出来的只有三条结果。",
    "河对岸有人在放风筝，风筝是一只红色的鲤鱼，尾巴上拴着两个小铃铛。",
    "陈默说：“有些事情，知道了反而不好。”林晚笑了笑：“可我已经知道一半了。”",
    "账本上最后一笔记录停在3月8日，金额是256元，后面画了一个小小的圆圈。",
    "天色渐渐暗下来，远处的山只剩下一道淡淡的轮廓，像谁用铅笔轻轻描过。",
    "她把信一封一封地摊在桌上，按日期排好：1月、4月、9月，然后是下一年的2月。",
    "王伯端来一壶热茶，低声说：“那个写信的人，我见过一次，个子不高，说话带北方口音。”",
    "火车开动的时候，陈默隔着玻璃挥了挥手，她站在站台上，一直没有动。",
    "ABC三个字母是老周的习惯写法，他说这样寄信不容易丢。",
};
constexpr int kSentenceCount = static_cast<int>(std::size(kSentences));
constexpr int kParagraphs = 240;

// "【007】": full-width brackets, which the count leaves out, around the line's number.
std::string Marker(int line) {
  char digits[16] = {};
  std::snprintf(digits, sizeof digits, "%03d", line);
  return "【" + std::string(digits) + "】";
}

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> made = {"楔子"};
    for (int paragraph = 0; paragraph < kParagraphs; ++paragraph) {
      std::string line = kSentences[paragraph % kSentenceCount];
      if (paragraph % 4 == 1) line += kSentences[(paragraph * 7 + 3) % kSentenceCount];
      made.push_back(line + Marker(static_cast<int>(made.size())));
      if (paragraph % 3 == 2) made.emplace_back();
    }
    return made;
  }();
  return lines;
}

}  // namespace

const std::string& WriterChapter() {
  static const std::string chapter = WriterLines(0, WriterLineCount());
  return chapter;
}

std::string WriterLines(int first, int count) {
  std::string joined;
  // A range past the end is cut short, but `first` must not be negative, since it indexes the
  // vector unchecked.
  for (int line = first; line < first + count && line < WriterLineCount(); ++line) {
    // Testing the index rather than whether `joined` is empty keeps the break after a blank first
    // line.
    if (line > first) joined += "\r\n";
    joined += Lines()[line];
  }
  return joined;
}

int WriterLineCount() { return static_cast<int>(Lines().size()); }

int WriterChapterCount() {
  int count = 0;
  for (const wchar_t character : platform::ToWide(WriterChapter())) {
    const bool chinese = character >= 0x4E00 && character <= 0x9FFF;
    // Setting bit 0x20 folds capitals onto small letters: 'K' (0x4B) becomes 'k' (0x6B), while '['
    // (0x5B) becomes 0x7B, just past 'z'.
    const bool letter = (character | 0x20) >= L'a' && (character | 0x20) <= L'z';
    const bool digit = character >= L'0' && character <= L'9';
    if (chinese || letter || digit) ++count;
  }
  return count;
}

std::string MarkerOfLine(int line) {
  if (line <= 0 || line >= WriterLineCount() || Lines()[line].empty()) return "";
  return Marker(line);
}

}  // namespace test
