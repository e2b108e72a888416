/*
 * Generate joins a surname, fixed or drawn from the table, to a given name made byte by byte. The
 * draws all go through RandomNumber and advance the one engine, so a name depends on the seed and
 * on the draws before it.
 */
#include "app/cards/name_generator.h"

namespace app {
namespace {

constexpr int kCharacterBytes = 2;

// Each surname must take exactly two bytes, or RandomSurname would cut characters in half.
constexpr std::string_view kSurnameTable =
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章"
    "云苏潘葛奚范彭郎鲁韦昌马苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常"
    "乐于时傅皮卞齐康伍余元卜顾孟平黄和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞"
    "熊纪舒屈项祝董梁杜阮蓝闵席季麻强贾路娄危江童颜郭梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍"
    "虞万支柯昝管卢莫柯房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚程嵇邢滑裴陆荣翁"
    "荀羊于惠甄曲家封芮羿储靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车侯宓蓬全郗班仰秋仲伊宫"
    "宁仇栾暴甘钭历戎祖武符刘景詹束龙叶幸司韶郜黎蓟溥印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙"
    "池乔阳郁胥能苍双闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍却璩桑桂濮牛寿通边扈燕冀浦尚农温"
    "别庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东欧"
    "殳沃利蔚越夔隆师巩厍聂晁勾敖融冷訾辛阚那简饶空曾毋沙乜养鞠须丰巢关蒯相查后荆红游"
    "竺权逮盍益桓公";

// Any two bytes of this range make a Chinese character, and mostly a common one.
constexpr int kLowestNameByte = 0xB0;
constexpr int kHighestNameByte = 0xDA;
constexpr int kLongestGivenName = 2;

}  // namespace

std::vector<std::string> NameGenerator::Generate(std::string_view fixedSurname) {
  std::vector<std::string> names(kNamesAtOnce);
  for (std::string& name : names) {
    name = fixedSurname.empty() ? RandomSurname() : fixedSurname;
    name += RandomGivenName(RandomNumber(1, kLongestGivenName));
  }
  return names;
}

std::string_view NameGenerator::RandomSurname() {
  // Rounding down to an even offset finds the start of a character: 6 and 7 both give the fourth
  // surname.
  const std::size_t byte = RandomNumber(1, kSurnameTable.size() - 1);
  return kSurnameTable.substr(byte - byte % kCharacterBytes, kCharacterBytes);
}

std::string NameGenerator::RandomGivenName(int characters) {
  std::string name;
  for (int byte = 0; byte < characters * kCharacterBytes; ++byte) {
    name += static_cast<char>(RandomNumber(kLowestNameByte, kHighestNameByte));
  }
  return name;
}

// Both bounds can be drawn, and minimum must not exceed maximum.
int NameGenerator::RandomNumber(int minimum, int maximum) {
  return std::uniform_int_distribution(minimum, maximum)(random_);
}

}  // namespace app
