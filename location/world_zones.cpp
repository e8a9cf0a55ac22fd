#include "location/world_zones.h"

namespace location {

namespace {

constexpr WorldZoneRow kColumn1[] = {
    {"Australia", "", false},       {"Perth", "+08.0", true},      {"Adelaide", "+09.5", true},
    {"Sydney", "+10.0", true},      {"Austria", "+01.0", false},   {"Belgium", "+01.0", false},
    {"Brazil", "-03.0", false},     {"Bulgaria", "+02.0", false},  {"Canada", "", false},
    {"Montreal", "-05.0", true},    {"Winnipeg", "-06.0", true},   {"Calgary", "-07.0", true},
    {"Vancouver", "-08.0", true},   {"China", "+08.0", false},     {"Czech Republic", "+01.0", false},
    {"Denmark", "+01.0", false},    {"Egypt", "+02.0", false},     {"Eire", "+00.0", false},
};

constexpr WorldZoneRow kColumn2[] = {
    {"Finland", "+02.0", false},    {"France", "+01.0", false},    {"Germany", "+01.0", false},
    {"Greece", "+02.0", false},     {"Hong Kong", "+08.0", false}, {"Hungary", "+01.0", false},
    {"Iceland", "+00.0", false},    {"India", "+05.5", false},     {"Israel", "+02.0", false},
    {"Italy", "+01.0", false},      {"Japan", "+09.0", false},     {"Kenya", "+03.0", false},
    {"South Korea", "+09.0", false}, {"Kuwait", "+03.0", false},   {"Luxembourg", "+01.0", false},
    {"Malaysia", "+08.0", false},   {"Mexico", "-06.0", false},    {"Netherlands", "+01.0", false},
};

constexpr WorldZoneRow kColumn3[] = {
    {"New Zealand", "+12.0", false}, {"Nigeria", "+01.0", false},     {"Norway", "+01.0", false},
    {"Pakistan", "+05.0", false},    {"Poland", "+01.0", false},      {"Portugal", "+00.0", false},
    {"Romania", "+02.0", false},     {"Russia", "", false},           {"Moscow", "+03.0", true},
    {"Yekaterinburg", "+05.0", true}, {"Vladivostok", "+10.0", true},  {"Saudi Arabia", "+03.0", false},
    {"Singapore", "+08.0", false},   {"South Africa", "+02.0", false}, {"Spain", "+01.0", false},
    {"Sweden", "+01.0", false},      {"Switzerland", "+01.0", false}, {"Turkey", "+03.0", false},
};

constexpr WorldZoneRow kColumn4[] = {
    {"United Kingdom", "+00.0", false}, {"USA", "", false},             {"Detroit", "-05.0", true},
    {"New York", "", true},             {"Philadelphia", "", true},     {"Washington", "", true},
    {"Chicago", "-06.0", true},         {"Dallas", "", true},           {"Houston", "", true},
    {"Colorado", "-07.0", true},        {"Phoenix", "", true},          {"Santa Fe", "", true},
    {"Los Angeles", "-08.0", true},     {"Portland", "", true},         {"S. Francisco", "", true},
    {"Alaska", "-09.0", true},          {"Honolulu", "-10.0", true},    {"Venezuela", "-04.0", false},
};

}  // namespace

std::span<const WorldZoneRow> WorldZoneColumn(int column) {
  switch (column) {
    case 0: return kColumn1;
    case 1: return kColumn2;
    case 2: return kColumn3;
    case 3: return kColumn4;
    default: return {};
  }
}

}  // namespace location
