// The catalogue's tables as constant data, and the lookups over them. Every
// lookup is by a number counted as the program's lists count it and refuses
// (nullptr, 0 or an empty list) anything outside its table.
#include "catalogue.hpp"

#include "numtext.hpp"

namespace orbitry::calc {

namespace {

// --- races --------------------------------------------------------------------

constexpr std::array<Race, kRaceCount> kRaces = {{
    {"Solar Federation", "20", 1},
    {"Lizard Empire", "16", 21},
    {"Birdmen Empire", "18", 37},
    {"Facist Empire", "18", 55},
    {"Privateers Band", "20", 73},
    {"Cyborg Collective", "15", 93},
    {"Crystalline Fedaration", "16", 108},
    {"Evil Empire", "17", 124},
    {"Robotic Imperium", "14", 141},
    {"Rebel Confedration", "20", 155},
    {"Colonies of Man", "20", 175},
}};

// --- hulls --------------------------------------------------------------------
// Fields: name, tech, engines, fuel, crew, mass, cargo, beams, tubes, bays,
// MC, Tritanium, Duranium, Molybdenum. A hull several races build has one
// identical row in each of their blocks.

constexpr std::array<HullRow, kHullRowCount> kHulls = {{
    // Race 1, "Solar Federation": rows 1 to 20
    {{"Outrider Class Scout", "1", "1", "260", "180", "75", "40", "1", "0", "0", "50", "40", "20", "5"}},  // 1
    {{"Nocturne Class Scout", "2", "1", "180", "190", "90", "50", "4", "2", "0", "70", "50", "25", "7"}},  // 2
    {{"Bohemian Class SurveyShip", "3", "2", "180", "70", "32", "30", "2", "0", "0", "40", "20", "10", "3"}},  // 3
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 4
    {{"ErosClass Research Vessel", "4", "2", "110", "78", "35", "30", "2", "0", "0", "30", "3", "4", "13"}},  // 5
    {{"Vendetta Class Frigate", "5", "2", "140", "79", "100", "30", "4", "4", "0", "170", "23", "12", "57"}},  // 6
    {{"Nebula Class Cruiser", "6", "2", "470", "430", "170", "350", "4", "4", "0", "390", "61", "42", "73"}},  // 7
    {{"Banshee Class Destroyer", "6", "2", "140", "336", "120", "80", "4", "2", "0", "110", "47", "22", "53"}},  // 8
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 9
    {{"Brynhild Class Escort", "7", "1", "140", "162", "90", "30", "4", "0", "0", "100", "45", "5", "35"}},  // 10
    {{"Loki Class Destroyer", "8", "2", "140", "265", "101", "80", "2", "4", "0", "170", "20", "10", "43"}},  // 11
    {{"Arkham Class Frigate", "8", "2", "120", "328", "150", "90", "6", "3", "0", "70", "43", "12", "67"}},  // 12
    {{"Missouri Class Battleship", "8", "2", "260", "810", "395", "170", "8", "6", "0", "510", "143", "140", "150"}},  // 13
    {{"Thor Class Frigate", "9", "2", "160", "370", "173", "95", "1", "8", "0", "130", "55", "35", "89"}},  // 14
    {{"Diplomacy Class Cruiser", "9", "2", "350", "328", "180", "95", "6", "6", "0", "410", "53", "35", "79"}},  // 15
    {{"Kittyhawk Class Carrier", "9", "2", "280", "370", "173", "65", "4", "0", "6", "195", "45", "25", "49"}},  // 16
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 17
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 18
    {{"Nova Class Super-Dreadnought", "10", "4", "560", "1810", "650", "320", "10", "10", "0", "810", "343", "240", "350"}},  // 19
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 20
    // Race 2, "Lizard Empire": rows 21 to 36
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 21
    {{"Serpent Class Escort", "1", "1", "160", "35", "55", "20", "2", "0", "0", "40", "33", "15", "5"}},  // 22
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 23
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 24
    {{"Reptile Class Destroyer(C)", "3", "2", "120", "45", "60", "50", "4", "0", "0", "50", "33", "22", "15"}},  // 25
    {{"Lizard Class Cruiser(C)", "4", "2", "330", "430", "160", "290", "4", "3", "0", "190", "81", "42", "30"}},  // 26
    {{"Eros Class Research Vessel", "4", "2", "110", "78", "35", "30", "2", "0", "0", "30", "3", "4", "13"}},  // 27
    {{"Vendetta Class Frigate", "5", "2", "140", "79", "100", "30", "4", "4", "0", "170", "23", "12", "57"}},  // 28
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 29
    {{"Saurian Class Light Cruiser(C)", "7", "2", "260", "336", "120", "150", "4", "2", "0", "85", "67", "32", "23"}},  // 30
    {{"Loki Class Destroyer", "8", "2", "140", "265", "101", "80", "2", "4", "0", "170", "20", "10", "43"}},  // 31
    {{"Madonnzila Class Carrier", "9", "2", "290", "910", "331", "150", "4", "0", "5", "420", "123", "110", "90"}},  // 32
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 33
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 34
    {{"T-Rex Class Battleship", "10", "2", "490", "810", "421", "190", "10", "5", "0", "350", "153", "140", "100"}},  // 35
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 36
    // Race 3, "Birdmen Empire": rows 37 to 54
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 37
    {{"Swift Heart Class Scout(C)", "1", "1", "170", "126", "45", "20", "2", "0", "0", "60", "20", "6", "5"}},  // 38
    {{"White Falcon Class Cruiser(C)", "3", "2", "430", "150", "120", "140", "4", "1", "0", "110", "61", "32", "33"}},  // 39
    {{"Bright Heart Class Destroyer(C)", "3", "2", "90", "122", "80", "40", "2", "4", "0", "140", "43", "22", "15"}},  // 40
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 41
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 42
    {{"Small Transport", "4", "1", "180", "15", "30", "50", "2", "0", "0", "25", "2", "2", "20"}},  // 43
    {{"Fearless Wing Cruiser(C)", "5", "2", "360", "300", "150", "240", "6", "1", "0", "180", "81", "52", "63"}},  // 44
    {{"Skyfire Class Cruiser", "5", "2", "370", "270", "150", "250", "4", "2", "0", "250", "61", "52", "83"}},  // 45
    {{"Valiant Wind Class Carrier", "6", "2", "190", "322", "180", "80", "7", "0", "3", "380", "61", "52", "123"}},  // 46
    {{"Deth Specula Class Frigate(C)", "6", "2", "140", "240", "113", "35", "6", "4", "0", "280", "45", "25", "89"}},  // 47
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 48
    {{"Resolute Class Battle Cruiser(C)", "7", "2", "480", "348", "180", "280", "8", "3", "0", "380", "71", "52", "93"}},  // 49
    {{"Redwind Class Carrier(C)", "8", "2", "85", "40", "70", "60", "2", "0", "2", "150", "37", "22", "15"}},  // 50
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 51
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 52
    {{"Darkwing Class Battleship(C)", "10", "2", "290", "910", "491", "150", "10", "8", "0", "450", "183", "170", "110"}},  // 53
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 54
    // Race 4, "Facist Empire": rows 55 to 72
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 55
    {{"D7a Painmaker Class Cruiser", "2", "2", "230", "352", "170", "120", "4", "0", "0", "90", "81", "42", "43"}},  // 56
    {{"Little Pest Class Escort", "2", "2", "180", "175", "75", "20", "6", "0", "0", "60", "27", "12", "45"}},  // 57
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 58
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 59
    {{"D7 Coldpain Class Cruiser(C)", "4", "2", "430", "373", "175", "100", "4", "2", "0", "120", "71", "42", "63"}},  // 60
    {{"Small Transport", "4", "1", "180", "15", "30", "50", "2", "0", "0", "25", "2", "2", "20"}},  // 61
    {{"Ill Wind ClassBattle Cruiser", "5", "2", "480", "525", "275", "260", "10", "2", "0", "320", "91", "82", "93"}},  // 62
    {{"D3 Thorn Class Destroyer(C)", "5", "2", "120", "222", "90", "40", "2", "4", "0", "110", "43", "32", "25"}},  // 63
    {{"D19B Nefarious Class Destroyer", "6", "2", "160", "265", "96", "40", "7", "0", "0", "180", "53", "32", "65"}},  // 64
    {{"Valiant Wind Class Carrier", "6", "2", "190", "322", "180", "80", "7", "0", "3", "380", "61", "52", "123"}},  // 65
    {{"Deth Specula Class Frigate(C)", "6", "2", "140", "240", "113", "35", "6", "4", "0", "280", "45", "25", "89"}},  // 66
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 67
    {{"Saber Class Frigate", "8", "2", "150", "420", "153", "25", "10", "0", "0", "280", "35", "25", "95"}},  // 68
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 69
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 70
    {{"Victorious Class Battleship", "10", "2", "290", "810", "451", "130", "10", "6", "0", "410", "193", "170", "90"}},  // 71
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 72
    // Race 5, "Privateers Band": rows 73 to 92
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 73
    {{"Outrider Class Scout", "1", "1", "260", "180", "75", "40", "1", "0", "0", "50", "40", "20", "5"}},  // 74
    {{"BR4 Gunship(C)", "1", "2", "80", "55", "55", "20", "5", "0", "0", "60", "17", "12", "35"}},  // 75
    {{"D7a Painmaker Class Cruiser", "2", "2", "230", "352", "170", "120", "4", "0", "0", "90", "81", "42", "43"}},  // 76
    {{"Little Pest Class Escort", "2", "2", "180", "175", "75", "20", "6", "0", "0", "60", "27", "12", "45"}},  // 77
    {{"Dwarfstar Class Transport(C)", "3", "2", "180", "122", "100", "220", "6", "0", "0", "280", "43", "62", "15"}},  // 78
    {{"BR5 Kaye Class Torpedo Boat(C)", "3", "2", "80", "40", "57", "20", "4", "1", "0", "70", "17", "22", "15"}},  // 79
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 80
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 81
    {{"Small Transport", "4", "1", "180", "15", "30", "50", "2", "0", "0", "25", "2", "2", "20"}},  // 82
    {{"Meteor Class Blockade Runner(C)", "5", "2", "285", "102", "90", "120", "4", "4", "0", "250", "17", "22", "55"}},  // 83
    {{"Skyfire Class Cruiser", "5", "2", "370", "270", "150", "250", "4", "2", "0", "250", "61", "52", "83"}},  // 84
    {{"Lady Royale Class Cruiser", "5", "2", "670", "270", "130", "160", "4", "1", "0", "250", "61", "52", "83"}},  // 85
    {{"D3 Thorn Class Destroyer(C)", "5", "2", "120", "222", "90", "40", "2", "4", "0", "110", "43", "32", "25"}},  // 86
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 87
    {{"Redwind Class Carrier(C)", "8", "2", "85", "40", "70", "60", "2", "0", "2", "150", "37", "22", "15"}},  // 88
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 89
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 90
    {{"Bloodfang Class Carrier", "10", "2", "190", "222", "220", "80", "7", "0", "4", "480", "61", "42", "133"}},  // 91
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 92
    // Race 6, "Cyborg Collective": rows 93 to 107
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 93
    {{"B200 Class Probe", "1", "1", "80", "6", "30", "15", "2", "0", "0", "30", "17", "12", "7"}},  // 94
    {{"Watcher Class Scout", "1", "1", "270", "86", "47", "50", "2", "0", "0", "50", "25", "6", "5"}},  // 95
    {{"IronSlave Class Baseship", "2", "1", "320", "258", "60", "70", "1", "0", "2", "80", "23", "22", "10"}},  // 96
    {{"B-41 Explorer", "2", "1", "270", "8", "35", "70", "4", "0", "0", "40", "20", "6", "15"}},  // 97
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 98
    {{"B222 Destroyer", "5", "2", "160", "165", "86", "40", "7", "0", "0", "130", "43", "32", "65"}},  // 99
    {{"Quietess Class Cruiser", "5", "2", "470", "170", "130", "250", "4", "1", "0", "120", "61", "52", "73"}},  // 100
    {{"Fire Cloud Class Cruiser", "6", "2", "440", "236", "120", "290", "6", "2", "0", "290", "47", "32", "84"}},  // 101
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 102
    {{"Biocide Class Carrier", "9", "6", "1260", "2810", "860", "320", "10", "0", "10", "910", "343", "340", "550"}},  // 103
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 104
    {{"Annihilation Class Battleship", "10", "6", "260", "2910", "960", "320", "10", "10", "0", "910", "343", "340", "550"}},  // 105
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 106
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 107
    // Race 7, "Crystalline Fedaration": rows 108 to 123
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 108
    {{"Opal Class Torpedo Boat", "2", "1", "55", "25", "67", "19", "1", "1", "0", "60", "29", "12", "20"}},  // 109
    {{"Ruby Class Light Cruiser", "3", "2", "390", "136", "120", "370", "4", "2", "0", "95", "47", "32", "43"}},  // 110
    {{"Topez Class GunBoat", "3", "1", "60", "20", "65", "15", "4", "0", "0", "60", "27", "12", "25"}},  // 111
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 112
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 113
    {{"Small Transport", "4", "1", "180", "15", "30", "50", "2", "0", "0", "25", "2", "2", "20"}},  // 114
    {{"Sky Garnet Class Destroyer", "5", "2", "120", "80", "90", "30", "7", "1", "0", "110", "43", "32", "25"}},  // 115
    {{"Emerald Class Battle Cruiser", "6", "2", "480", "258", "180", "510", "8", "3", "0", "390", "71", "52", "93"}},  // 116
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 117
    {{"Onyx Class Frigate", "8", "2", "150", "320", "153", "10", "8", "1", "0", "280", "35", "25", "95"}},  // 118
    {{"Diamond Flame Class Battleship", "9", "2", "400", "570", "451", "90", "10", "6", "0", "410", "93", "70", "390"}},  // 119
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 120
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 121
    {{"Crystal Thunder Class Carrier", "10", "4", "290", "422", "320", "80", "6", "0", "8", "480", "61", "42", "233"}},  // 122
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 123
    // Race 8, "Evil Empire": rows 124 to 140
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 124
    {{"RU25 GunBoat", "1", "1", "90", "10", "65", "1", "4", "0", "0", "60", "27", "12", "25"}},  // 125
    {{"Mig Class Scout", "1", "1", "270", "10", "37", "20", "2", "0", "0", "50", "25", "6", "5"}},  // 126
    {{"PL32 Probe", "1", "1", "180", "1", "24", "20", "1", "0", "0", "30", "1", "1", "25"}},  // 127
    {{"H-Ross Class Light Carrier", "2", "2", "230", "352", "170", "120", "2", "0", "2", "120", "91", "42", "53"}},  // 128
    {{"Moscow Class Star Escort", "3", "2", "140", "370", "173", "120", "4", "0", "2", "285", "55", "25", "89"}},  // 129
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 130
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 131
    {{"Super Star Frigate", "4", "2", "180", "102", "150", "80", "5", "3", "0", "140", "51", "32", "62"}},  // 132
    {{"Super Star Carrier", "5", "2", "240", "352", "250", "180", "6", "0", "4", "320", "91", "42", "143"}},  // 133
    {{"Super Star Destroyer", "6", "2", "180", "458", "250", "80", "8", "0", "3", "390", "71", "42", "92"}},  // 134
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 135
    {{"Super Star Cruiser", "9", "2", "450", "578", "270", "110", "8", "0", "4", "490", "71", "42", "122"}},  // 136
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 137
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 138
    {{"Gorbie Class Battle carrier", "10", "6", "1760", "2287", "980", "250", "10", "0", "10", "790", "471", "142", "442"}},  // 139
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 140
    // Race 9, "Robotic Imperium": rows 141 to 154
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 141
    {{"Cat's Paw Class Destroyer", "2", "2", "300", "258", "120", "300", "4", "2", "0", "120", "61", "32", "5"}},  // 142
    {{"Iron Slave Class Baseship", "2", "1", "320", "258", "60", "70", "1", "0", "2", "80", "23", "22", "10"}},  // 143
    {{"Q Tanker", "3", "2", "600", "2", "80", "120", "0", "0", "1", "50", "2", "10", "20"}},  // 144
    {{"Pawn Class Baseship", "3", "2", "720", "358", "260", "40", "2", "0", "2", "130", "23", "342", "10"}},  // 145
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 146
    {{"Cybernaut Class Baseship", "4", "4", "980", "558", "340", "50", "3", "0", "5", "150", "163", "292", "5"}},  // 147
    {{"Instrumentality Class Baseship", "6", "4", "980", "958", "350", "80", "4", "0", "7", "390", "71", "242", "12"}},  // 148
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 149
    {{"Automa Class Baseship", "9", "6", "1480", "1258", "560", "200", "4", "0", "8", "690", "131", "242", "45"}},  // 150
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 151
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 152
    {{"Golem Class Baseship", "10", "8", "2000", "1958", "850", "300", "6", "0", "10", "990", "171", "442", "32"}},  // 153
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 154
    // Race 10, "Rebel Confedration": rows 155 to 174
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 155
    {{"Taurus Class Scout", "1", "2", "590", "180", "95", "140", "2", "0", "0", "50", "40", "20", "5"}},  // 156
    {{"Cygnus Class Destroyer", "1", "1", "130", "190", "90", "50", "4", "4", "0", "70", "50", "25", "7"}},  // 157
    {{"Falcon Class Escort", "2", "1", "150", "27", "30", "120", "2", "0", "0", "50", "5", "5", "12"}},  // 158
    {{"Deep Space Scout", "3", "1", "450", "10", "30", "200", "4", "0", "0", "190", "1", "1", "29"}},  // 159
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 160
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 161
    {{"Guardian Class Destroyer", "4", "1", "120", "275", "80", "20", "3", "6", "0", "180", "60", "10", "11"}},  // 162
    {{"Armored Transport", "4", "2", "250", "126", "68", "200", "1", "0", "0", "35", "12", "14", "16"}},  // 163
    {{"Sage Class Frigate", "5", "2", "150", "79", "100", "50", "4", "2", "0", "170", "63", "12", "27"}},  // 164
    {{"Sagittarius Class Transport", "5", "2", "450", "226", "99", "300", "2", "0", "1", "75", "12", "14", "38"}},  // 165
    {{"Tranquility Class Cruiser", "6", "2", "460", "330", "160", "380", "4", "2", "0", "140", "71", "42", "43"}},  // 166
    {{"Patriot Class Light Carrier", "6", "1", "140", "172", "90", "30", "2", "0", "6", "90", "45", "5", "35"}},  // 167
    {{"Gemini Class Transport", "6", "2", "350", "326", "140", "400", "4", "0", "1", "145", "42", "14", "48"}},  // 168
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 169
    {{"Iron Lady Class Frigate", "9", "2", "210", "99", "150", "60", "8", "2", "0", "290", "23", "22", "47"}},  // 170
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 171
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 172
    {{"Rush Class Heavy Carrier", "10", "6", "1550", "1858", "645", "390", "5", "0", "10", "987", "171", "242", "242"}},  // 173
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 174
    // Race 11, "Colonies of Man": rows 175 to 194
    {{"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70", "0", "0", "0", "10", "2", "2", "3"}},  // 175
    {{"Taurus Class Scout", "1", "2", "590", "180", "95", "140", "2", "0", "0", "50", "40", "20", "5"}},  // 176
    {{"Cygnus Class Destroyer", "1", "1", "130", "190", "90", "50", "4", "4", "0", "70", "50", "25", "7"}},  // 177
    {{"Little Joe Class Escort", "2", "1", "85", "175", "65", "20", "6", "0", "0", "50", "26", "62", "15"}},  // 178
    {{"Neutronic Fuel Carrier", "3", "2", "900", "2", "10", "2", "0", "0", "0", "20", "2", "10", "20"}},  // 179
    {{"Medium Deep Space Freighter", "3", "1", "250", "6", "60", "200", "0", "0", "0", "65", "4", "4", "6"}},  // 180
    {{"Cobol Class Research Cruiser", "4", "2", "450", "286", "115", "250", "4", "2", "0", "150", "37", "32", "23"}},  // 181
    {{"Aries Class Transport", "5", "2", "260", "226", "69", "260", "2", "0", "0", "65", "12", "14", "25"}},  // 182
    {{"Sagittarius Class Transport", "5", "2", "450", "226", "99", "300", "2", "0", "1", "75", "12", "14", "38"}},  // 183
    {{"Lady Royale Class Cruiser", "5", "2", "670", "270", "130", "160", "4", "1", "0", "250", "61", "52", "83"}},  // 184
    {{"Gemini Class Transport", "6", "2", "350", "326", "140", "400", "4", "0", "1", "145", "42", "14", "48"}},  // 185
    {{"Scorpius Class Light Carrier", "6", "4", "250", "958", "315", "90", "4", "0", "2", "287", "231", "92", "82"}},  // 186
    {{"Tranquility Class Cruiser", "6", "2", "460", "330", "160", "380", "4", "2", "0", "140", "71", "42", "43"}},  // 187
    {{"Patriot Class Light Carrier", "6", "1", "140", "172", "90", "30", "2", "0", "6", "90", "45", "5", "35"}},  // 188
    {{"Large Deep Space Freighter", "6", "2", "600", "102", "130", "1200", "0", "0", "0", "160", "7", "85", "8"}},  // 189
    {{"Iron Lady Class Frigate", "9", "2", "210", "99", "150", "60", "8", "2", "0", "290", "23", "22", "47"}},  // 190
    {{"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0", "970", "150", "125", "527"}},  // 191
    {{"Super Transport Freighter", "10", "4", "1200", "202", "160", "2600", "0", "0", "0", "220", "13", "125", "18"}},  // 192
    {{"Virgo Class Battlestar", "10", "8", "1550", "1858", "625", "290", "10", "0", "8", "887", "371", "142", "142"}},  // 193
    {{"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700", "8", "0", "0", "840", "250", "625", "134"}},  // 194
}};

// Caption order is the cell order of a hull row: element 0 goes with field 1, the name, and
// element 13 with field 14, Molybdenum. Moving one caption without moving the same cell in all the
// rows would label figures wrongly, and no build check compares the two. The trailing space
// belongs to each text and is passed on as it stands. If kHullFields grew without a new caption
// here, the array would still compile, with an empty caption at the end.
constexpr std::array<std::string_view, kHullFields> kCaptions = {
    "Ship Name ",    "Tech Level ",    "Engines ",      "Fuel Capacity ", "Crew ",
    "Ship mass ",    "Cargo space ",   "Beam Weapons ", "Torpedo tubes ", "Fighter bays ",
    "Mega Credits ", "Tritanium ",     "Durianium ",    "Molybdenium ",
};

// --- components -----------------------------------------------------------------

// Keyed by tech level 1-10 (element key - 1); tech 8 repeats the tech-7 engine.
constexpr std::array<ComponentEntry, kTechLevelCount> kEngines = {{
    {"StarDrive 1", 1, 5, 1, 0},
    {"StarDrive 2", 2, 5, 2, 1},
    {"StarDrive 3", 3, 3, 2, 5},
    {"Super StarDrive 4", 10, 3, 3, 7},
    {"Nova Drive 5", 25, 3, 3, 7},
    {"HeavyNova Drive 6", 53, 3, 3, 15},
    {"Quantam Drive 7", 170, 3, 3, 15},
    {"Quantam Drive 7", 170, 3, 3, 15},
    {"Hyper Drive 8", 200, 3, 13, 25},
    {"TransWarp Drive", 300, 3, 16, 35},
}};

// Keyed 0-10; key 9 repeats the tech-8 beam.
constexpr std::array<ComponentEntry, kTechLevelCount + 1> kBeams = {{
    {"Laser", 1, 1, 0, 0},
    {"X-Ray Laser", 2, 1, 0, 0},
    {"Plasma Bolt", 5, 2, 1, 0},
    {"Blaster", 10, 1, 12, 1},
    {"Positron Beam", 12, 1, 12, 5},
    {"Disruptor", 13, 1, 12, 1},
    {"Heavy Blaster", 31, 1, 12, 14},
    {"Phaser", 35, 1, 12, 30},
    {"Heavy Disruptor", 36, 1, 17, 37},
    {"Heavy Disruptor", 36, 1, 17, 37},
    {"Heavy Phaser", 54, 1, 12, 55},
}};

// Keyed 0-10; key 9 repeats the tech-8 torpedo.
constexpr std::array<TorpedoEntry, kTechLevelCount + 1> kTorpedoes = {{
    {"Gamma Bomb", 6, 1, 3, 1, 10},
    {"Mark 1 Photon", 1, 1, 1, 0, 1},
    {"Proton Torp", 4, 1, 0, 0, 2},
    {"Mark 2 Photon", 4, 1, 4, 0, 5},
    {"Mark 3 Photon", 5, 1, 1, 5, 12},
    {"Mark 4 Photon", 20, 1, 4, 1, 13},
    {"Mark 5 Photon", 57, 1, 7, 14, 31},
    {"Mark 6 Photon", 100, 1, 2, 7, 35},
    {"Mark 7 Photon", 120, 1, 3, 8, 36},
    {"Mark 7 Photon", 120, 1, 3, 8, 36},
    {"Mark 8 Photon", 190, 1, 1, 9, 54},
}};

// Sub-choice items and the table key each gives.
struct SubChoiceItem {
    // The wording shown in the list. It is never used to find a table entry, so it may differ from
    // the entry's own name: "Gamma Bombs" here leads to the entry called "Gamma Bomb".
    std::string_view text;
    // Index into kBeams or kTorpedoes, counted from 0. It is stored apart from the item's position
    // because the two need not agree.
    int key;
};
// The order here is the order on offer, since beam_key turns a 1-based choice into a position in
// this array. Item 1 gives key 0 and item 2 gives key 1, so both land on the entries at the start
// of kBeams.
constexpr std::array<SubChoiceItem, 2> kBeamSubChoice = {{{"Laser", 0}, {"X-Ray Laser", 1}}};
// The keys are not consecutive: item 1 gives key 0, but item 2 gives key 3, which is where "Mark 2
// Photon" sits in kTorpedoes. Inserting a row near the top of that table means changing the 3
// here, and nothing at build time would point it out.
constexpr std::array<SubChoiceItem, 2> kTorpedoSubChoice = {
    {{"Gamma Bombs", 0}, {"Mark 2 Photon", 3}}};

// --- checks made when the program is built --------------------------------------

constexpr int decimal_value(std::string_view text) {
    // An empty text leaves this at 0, so a caller that must tell "no figure" from "0" has to test
    // for emptiness first, as hull_cells_are_numbers does.
    int v = 0;
    // Each digit shifts the earlier ones one place left: "2910" goes 2, 29, 291, 2910. Nothing
    // here rejects other characters, so "-5" would come out as -25, the minus sign counting as -3.
    // Length is not limited either. Callers must pass short texts of plain digits; for hull cells
    // the build checks establish that before they call this.
    for (char ch : text) v = v * 10 + (ch - '0');
    return v;
}

// The race blocks tile rows 1-194: each starts where the one before ends.
constexpr bool races_tile_the_hull_table() {
    // The row number the next race has to start at, counted from 1 like first_row itself. It
    // begins at 1 because row 1 must belong to the first race, with no unused rows ahead of it.
    int next = 1;
    // The order of kRaces matters: a race's place in the table is its number, and its rows must
    // follow those of the race before. Swapping two races without renumbering their first rows
    // stops the build.
    for (const Race& r : kRaces) {
        // One comparison catches both kinds of slip. A first row that is too high would leave rows
        // no race owns, and one that is too low would give the same rows to two races.
        if (r.first_row != next) return false;
        // The count is kept as text, so it is read here the same way hull_count reads it at run
        // time. Traced from the start: 1 + 20 = 21, 21 + 16 = 37, 37 + 18 = 55, and so on until
        // 175 + 20 = 195.
        next += decimal_value(r.hull_count);
    }
    // The last race must end exactly on the last row: 195 is one past row 194. Without this test,
    // a final count that was too small would hide hulls at the end, and one that was too large
    // would send hull_names past the table.
    return next == kHullRowCount + 1;
}
// Adding a hull means changing three things together: the race's count, the first row of every
// later race, and kHullRowCount. The assertion fails while these disagree. It looks at the numbers
// alone, not at the hull rows, so a row placed in a neighbouring race's block would still pass.
static_assert(races_tile_the_hull_table());

// Every numeric cell spells a whole number 0-2910 in plain digits, and every
// hull has at least one engine (engine prices are multiplied by the count).
constexpr bool hull_cells_are_numbers() {
    // This reads all the rows during compilation, so a mistyped figure is a build error and the
    // run-time code can turn cells into numbers without testing them again.
    for (const HullRow& row : kHulls) {
        // The name is free text, so being present is all that is asked of it. The test also
        // catches a table that is too short: std::array fills missing rows at the end with empty
        // values, and those would otherwise compile without complaint.
        if (row.text(field::name).empty()) return false;
        // Fields are counted from 1 and field 1 is the name, so the numeric cells start at 2 and
        // the last one is kHullFields itself, which is why the comparison is <=.
        for (int f = 2; f <= kHullFields; ++f) {
            // The cell is taken once as a view, without copying, and the three tests below run on
            // it in a fixed order: length, then digits, then value. Each one makes the next
            // meaningful.
            const std::string_view t = row.text(f);
            // An empty cell would read as 0 and pass for a real figure, so it is refused here. The
            // limit of four characters keeps the value at 9999 or less, which means decimal_value
            // cannot overflow when it is called further down.
            if (t.empty() || t.size() > 4) return false;
            // This has to come before the value test, because decimal_value would turn a letter,
            // sign or space into some number that might well fall inside the range. A decimal
            // point is refused too, so fractional figures cannot be put in the table.
            for (char ch : t)
                if (ch < '0' || ch > '9') return false;
            // 2910 is the largest figure in the table, the crew of "Annihilation Class
            // Battleship". A new hull with a higher figure needs this bound raised, and code that
            // relies on the range should be looked at along with it.
            if (decimal_value(t) > 2910) return false;
        }
        // Zero is a normal figure for beams, tubes and bays, so the general range lets it through
        // and engines need a test of their own. The cell has already been found to be digits in
        // the loop above, so its value can be trusted at this point.
        if (decimal_value(row.text(field::engines)) < 1) return false;
    }
    // Reached when no cell of any row was refused. The function reports no position, so a failed
    // build says that some cell is wrong but not which one.
    return true;
}
// Cells stay as text in the table and this assertion is what allows them to be treated as numbers
// elsewhere. Blank, padded or signed figures such as " 40" or "+40" stop the build.
static_assert(hull_cells_are_numbers());

// The one bounds check shared by the lookups in this file. It takes an index counted from 0, so a
// caller whose numbers start at 1 subtracts 1 first. The pointer refers into the table passed in,
// not to a copy, and stays valid because those tables are constants that live as long as the
// program. Its return type is deduced, so the definition has to stay above the functions that call
// it.
template <typename Table>
constexpr auto* entry_at(const Table& table, int index) {
    // The sign is tested before the cast to an unsigned type, where -1 would become a huge index.
    // The size is brought to int so that the comparison is between signed values; the largest
    // table has 194 rows, so nothing is lost. For that table 0 to 193 give a pointer, and -1 and
    // 194 give nullptr.
    return index >= 0 && index < static_cast<int>(table.size())
               ? &table[static_cast<std::size_t>(index)]
               : nullptr;
}

// Works for any container whose elements have a text member, which lets the beam and torpedo
// choices share it. The result holds its own copies of the strings.
std::vector<std::string> texts(const auto& items) {
    std::vector<std::string> out;
    // Table order is kept, so the item at position n of the list is element n - 1 of the array.
    // beam_key and torpedo_key depend on that when they turn a choice back into a key.
    for (const auto& item : items) out.emplace_back(item.text);
    return out;
}

}  // namespace

// --- races and hulls ----------------------------------------------------------

const Race* race(int r) { return entry_at(kRaces, r - 1); }

// Builds a fresh list on each call, in race order: element 0 is race 1. A position in the list
// plus one is therefore the number that race, hull_count, first_row and hull_names expect.
std::vector<std::string> race_names() {
    std::vector<std::string> names;
    for (const Race& r : kRaces) names.emplace_back(r.name);
    return names;
}

// The count is stored as text and converted on each call. Race 6 holds "15" and gives 15. The
// narrowing to 16 bits loses nothing, since the build check limits the sum of all counts to the
// size of the hull table.
std::int16_t hull_count(int r) {
    const Race* found = race(r);
    // An unknown race counts as having no hulls, so a loop over the result does nothing and the
    // caller needs no separate check.
    return found ? static_cast<std::int16_t>(decimal_value(found->hull_count)) : 0;
}

// Gives the race's first row in the numbering hull_row uses, counted from 1 across all races. Hull
// k of a race, counting from 1, is at first_row + k - 1: the third hull of race 2 is row 21 + 2 =
// 23.
int first_row(int r) {
    const Race* found = race(r);
    // 0 can mean "no such race" because real rows start at 1, and passing it on to hull_row gives
    // nullptr instead of a wrong hull.
    return found ? found->first_row : 0;
}

// Lists the names of one race's block in table order, so a position in the list can be turned back
// into a row by adding it to first_row. Hulls that several races build appear in each of their
// lists, from that race's own row.
std::vector<std::string> hull_names(int r) {
    std::vector<std::string> names;
    // Looked up once before the loop. For a race outside the table it is 0, which does no harm
    // because the count is then 0 as well and the loop never runs.
    const int first = first_row(r);
    // k counts from 0, so the first name comes from the first row itself. For race 6 the rows run
    // from 93 + 0 to 93 + 14 = 107, and row 108 already belongs to race 7.
    for (int k = 0; k < hull_count(r); ++k) {
        // The tiling check keeps these rows inside the table, so the pointer is expected to be set
        // each time. If a row were ever missing it would be skipped, and the names after it would
        // move up and no longer match their row numbers.
        if (const HullRow* row = hull_row(first + k)) names.emplace_back(row->text(field::name));
    }
    return names;
}

// Rows are counted from 1 and array elements from 0, hence the subtraction: row 93 is element 92.
// Rows 0 and 195 both give nullptr, so the result must be tested before use unless the row is
// known to be good.
const HullRow* hull_row(int row) { return entry_at(kHulls, row - 1); }

// A view of the whole table with no copying, valid for the life of the program. Its index starts
// at 0, unlike the argument of hull_row: element 0 of the span is row 1.
std::span<const HullRow> hull_table() { return kHulls; }

// Copies the captions into strings the caller owns. The caption of field f is element f - 1,
// because fields are counted from 1.
std::vector<std::string> field_captions() { return {kCaptions.begin(), kCaptions.end()}; }

// --- components -----------------------------------------------------------------

std::vector<std::string> tech_level_list() {
    // Built on each call from the level count alone, without looking at the component tables, so a
    // repeated entry such as the tech 7 and tech 8 engine still has two separate items here.
    std::vector<std::string> items;
    // Starts at 1 so that the nth item carries tech level n, the number engine_entry takes
    // directly and beam_key and torpedo_key take as their tech level. The literal below ends
    // without a space, so any gap before the digits has to come from number_text.
    for (std::int64_t n = 1; n <= kTechLevelCount; ++n)
        items.push_back("Tech Level" + kit::number_text(n));
    return items;
}

// The position chosen from this list, counted from 1, is what beam_key or torpedo_key takes as
// sub_item. The list and the key function must be of the same kind: item 2 means key 1 for beams
// but key 3 for torpedoes.
std::vector<std::string> sub_choice_items(SubChoice which) {
    // Anything other than beam gets the torpedo list, so a further kind of sub-choice would need a
    // branch of its own here.
    return which == SubChoice::beam ? texts(kBeamSubChoice) : texts(kTorpedoSubChoice);
}

// The engine table has no entry for key 0, so its keys are moved down by one: key 1 is element 0
// and key 10 is element 9. Key 0 becomes -1 and gives nullptr. Key 8 finds an entry of its own
// that equals the one for key 7.
const ComponentEntry* engine_entry(int key) { return entry_at(kEngines, key - 1); }
// No subtraction here, because this table does have a key 0, "Laser". Using the engine's shift
// would give each tech level the beam one step below it. Keys above 10 and the -1 from a refused
// sub-choice give nullptr.
const ComponentEntry* beam_entry(int key) { return entry_at(kBeams, key); }
// Keyed from 0 like the beams, with "Gamma Bomb" at 0. The entry type is different from that of
// engines and beams and has one more figure, so the result cannot stand in for theirs.
const TorpedoEntry* torpedo_entry(int key) { return entry_at(kTorpedoes, key); }

// Turns what was chosen into a key for beam_entry. The two steps are separate because one tech
// level offers two beams, so the level alone does not name the entry. Keys 0 and 1 are the two
// that the sub-choice can give.
int beam_key(int tech_level, int sub_item) {
    // At the other levels the key is the level itself and sub_item is ignored, so any value may be
    // passed for it. The level is not range-checked here: 12 comes back as 12, and beam_entry is
    // what refuses it.
    if (tech_level != kBeamSubChoiceTech) return tech_level;
    // Choices count from 1 and the array from 0. A sub_item of 0 becomes -1 and is refused, as is
    // 3, which lies past the two items.
    const SubChoiceItem* item = entry_at(kBeamSubChoice, sub_item - 1);
    // Failure is -1 and not 0, because 0 is the real key of "Laser". Since -1 lies outside the
    // table, the result can go straight to beam_entry, which then returns nullptr.
    return item ? item->key : -1;
}

// The torpedo counterpart of beam_key, with its own special level and its own list. At that level
// item 1 gives key 0 and item 2 gives key 3, so the result cannot be worked out from the position
// and has to come from the stored key.
int torpedo_key(int tech_level, int sub_item) {
    // Levels without a sub-choice pass through unchanged and unchecked; a level outside the table
    // is refused later by torpedo_entry.
    if (tech_level != kTorpedoSubChoiceTech) return tech_level;
    const SubChoiceItem* item = entry_at(kTorpedoSubChoice, sub_item - 1);
    // A choice outside the list gives -1 for the same reason as with beams: 0 already stands for
    // "Gamma Bomb", and returning it would turn a refused choice into a real torpedo with a price.
    return item ? item->key : -1;
}

}  // namespace orbitry::calc
