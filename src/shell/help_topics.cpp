/*
 * Holds every help topic's title and body as one constant table, built at compile time, and hands
 * it out read-only as a span. The table is filled by position: a topic's place in the initialiser
 * is its index, and the numbered comments mark those places. Entries 1 to 18 are general topics,
 * 19 to 56 carry the class number they describe, and 57 covers finding a unit. Titles are plain
 * literals, while each body carries the `_pc` suffix, so only bodies are converted. Nothing here
 * checks the counts, limits or unit names quoted in the texts against the catalogue, so they must
 * be kept in step with it by hand.
 */
#include "shell/help_topics.h"

#include <array>

#include "core/charset.h"

namespace kalvor::shell {
namespace {

using namespace kalvor::literals;

// Each text is a run of adjacent literals that the `_pc` suffix turns into
// program bytes as one. A literal ends where the help window breaks the line
// or the paragraph; longer paragraphs are wrapped by the window itself.
// clang-format off
constexpr std::array<ui::HelpText, ui::kHelpTopicCount> kTopics = {{
    // 1
    {"Using Kalvor",
     "Kalvor converts a measured value from one unit to another. The class "
     "menu offers 38 classes of quantity, from ACCELERATION to WORK, with "
     "more than 800 units between them.\n\n"
     "A conversion takes five steps:\n"
     "  1. Choose the class in the class menu and press Enter.\n"
     "  2. In the CONVERT FROM list, choose the unit of your value.\n"
     "  3. Type the value and press Enter.\n"
     "  4. In the CONVERT TO list, choose the unit you want.\n"
     "  5. Read the result; Enter or Esc brings back the class menu.\n\n"
     "Esc in a unit list or in the value field returns to the class menu at "
     "once; nothing is converted. One visit to a class converts one value: "
     "choose the class again for the next.\n\n"
     "MATERIAL DENSITY works differently: you choose a material and read "
     "its density in five units, with no value to type.\n\n"
     "F1 gives help on the step you are at, F2 in the class menu chooses how "
     "very large and very small results are written, F3 in the class menu "
     "finds a unit of any class by its name, and Alt-X leaves Kalvor."_pc},

    // 2
    {"Result notation",
     "This list chooses how Kalvor writes results that are too large or too "
     "small for fixed point: values of 1E+9 and more, values below 0.0001, "
     "and 0.\n\n"
     "  \"E\" Notation: 1.234E+0002, the mantissa, then E, the\n"
     "    exponent's sign and four exponent digits\n"
     "  \"10\" Notation: 1.234 x 10², the mantissa, then x 10 and the\n"
     "    exponent written small and raised\n\n"
     "Highlight a notation and press Enter; Esc leaves the list without a "
     "change. The choice applies to every later result at once. Kalvor also "
     "stores it inside its own program file, so it is still in force the "
     "next time you start Kalvor. If the program file cannot be written, a "
     "message says so, and the choice holds until you leave Kalvor.\n\n"
     "Results between 0.0001 and 1E+9 are always written in fixed point, "
     "and TEMPERATURE always writes its results with four decimals, whatever "
     "the notation. As supplied, Kalvor uses \"10\" notation."_pc},

    // 3
    {"Keys and mouse",
     "In the class menu and in every list:\n"
     "  Up, Down: move the highlight by one item\n"
     "  Left, Right: move to the next column, in lists with columns\n"
     "  PgUp, PgDn: move by one page\n"
     "  Home, End: go to the first or the last item\n"
     "  typing: go to the next item that begins with what you type\n"
     "  Enter: choose the highlighted item\n"
     "  Esc: go back; in the class menu Esc does nothing\n"
     "  F1: help on where you are\n"
     "  F2: in the class menu, the notation of results\n"
     "  F3: in the class menu, find a unit by its name\n"
     "  Alt-X: leave Kalvor\n\n"
     "Typing matches up to 15 characters of a name, capital or small "
     "letters alike; any other key starts the typing afresh.\n\n"
     "In the value field, Left, Right, Home and End move the cursor, "
     "Backspace and Del erase, Enter converts and Esc returns to the class "
     "menu. While a result is shown, Enter or Esc returns to the class "
     "menu.\n\n"
     "Where the terminal passes the mouse on to Kalvor, a click on an item "
     "of a list highlights it and a second click chooses it. The right "
     "button acts as Esc, the wheel moves the highlight, and the arrows of a "
     "list's scroll bar move it by one item, or by a page in the longer "
     "lists."_pc},

    // 4
    {"Choosing the unit to convert from",
     "The CONVERT FROM list holds the units of the class. Highlight the unit "
     "your value is measured in and press Enter; Kalvor then asks for the "
     "value.\n\n"
     "  Up, Down: one unit up or down\n"
     "  Left, Right: the next column, in lists with two columns\n"
     "  PgUp, PgDn: one page up or down\n"
     "  Home, End: the first or the last unit\n"
     "  typing: the next unit whose name begins with what you type\n"
     "  Enter: choose the highlighted unit\n"
     "  Esc: back to the class menu\n\n"
     "The SI unit of the quantity stands out in a colour of its own. Decimal "
     "multiples and submultiples of SI units, such as kilometre (km) or "
     "milligram (mg), are shown in a second colour in many lists. The units "
     "are in a fixed order, mostly alphabetical; a long list scrolls, and "
     "the scroll bar on its right shows where you are.\n\n"
     "Where the list mixes several quantities, as in ELECTRICITY / "
     "MAGNETISM, the unit you choose here decides which units you can "
     "convert to.\n\n"
     "In MATERIAL DENSITY the list holds materials instead of units: choose "
     "one and its density is shown at once."_pc},

    // 5
    {"Entering a value",
     "Type the value to convert; the window shows the unit you chose below "
     "the field. The field starts with the value entered last. The first "
     "character you type replaces it; move the cursor first (Left, Right, "
     "Home or End) to change it instead.\n\n"
     "A value has up to 15 characters: digits, a sign in front, one decimal "
     "point, and an exponent written as E or e with its own sign and digits. "
     "Blanks around the number do not count.\n\n"
     "  For example: 250, -40, 0.0015, 1.5E-3, 6.02e23\n\n"
     "  Enter: take the value and go on to the next step\n"
     "  Esc: back to the class menu, nothing converted\n"
     "  Backspace: erase the character before the cursor\n"
     "  Del: erase the character at the cursor\n"
     "  Alt-X: leave Kalvor\n\n"
     "Any other character is refused with \"Illegal character entered\". A "
     "text that does not form a number, such as 1.2.3 or E5, is refused on "
     "Enter with \"Invalid number\"; correct it and press Enter again.\n\n"
     "Values are converted from 0 upwards: a negative value is refused by "
     "the conversion with \"Cannot convert to values less than 9E-999...\". "
     "Only TEMPERATURE takes negative values.\n\n"
     "While a TEMPERATURE result is shown, F1 brings up this topic too; "
     "press Enter or Esc there to return to the class menu."_pc},

    // 6
    {"Choosing the unit to convert to",
     "The CONVERT TO list offers the units that your value can be converted "
     "into. Highlight the unit you want and press Enter: the result is shown "
     "at once. The keys are those of the CONVERT FROM list; Esc returns "
     "straight to the class menu without converting.\n\n"
     "In most classes the CONVERT FROM list comes back as the CONVERT TO "
     "list, with the same units and the highlight on the unit you chose "
     "first.\n\n"
     "Where the CONVERT FROM list mixes several quantities, as in VELOCITY, "
     "FORCE, HEAT or ELECTRICITY / MAGNETISM, the CONVERT TO list holds only "
     "the units of the quantity of the unit you chose: a unit of magnetic "
     "flux, for example, can only become another unit of magnetic flux.\n\n"
     "On the ANGLE screen this list offers the five angle units; the two "
     "direct grade and degree conversions show their result without it."_pc},

    // 7
    {"Reading the result",
     "The result window shows the converted value and, below it, the unit "
     "it is in.\n\n"
     "Values from 0.0001 up to 1E+9 (not included) are written in fixed "
     "point with up to nine decimals; trailing zeros are left out, as in "
     "32.174048556, 100 or 0.0001.\n\n"
     "All other values, 0 among them, are written in scientific form with "
     "12 significant digits (7 for the five units of the ANGLE screen), in "
     "the notation chosen with F2 in the class menu:\n\n"
     "  E notation: 4.50000000000E-0012\n"
     "  ten notation: 4.50000000000 x 10⁻¹²\n\n"
     "Both stand for 0.0000000000045.\n\n"
     "Press Enter or Esc to return to the class menu, or Alt-X to leave "
     "Kalvor.\n\n"
     "The digits come from the computation: how many of them are meaningful "
     "depends on the units' factors (see the topic Precision)."_pc},

    // 8
    {"The SI and its prefixes",
     "The International System of Units (SI) gives each quantity one "
     "coherent unit: the metre for length, the kilogram for mass, the "
     "second for time, the pascal for pressure, the joule for energy and so "
     "on. Kalvor converts values through a base unit of their quantity, as "
     "a rule the SI unit, which the unit lists highlight.\n\n"
     "Decimal multiples and submultiples are named with prefixes:\n"
     "  deka (da) 10¹, hecto (h) 10², kilo (k) 10³, mega (M) 10⁶,\n"
     "  giga (G) 10⁹, tera (T) 10¹², peta (P) 10¹⁵, exa (E) 10¹⁸\n"
     "  deci (d) 10⁻¹, centi (c) 10⁻², milli (m) 10⁻³, micro (µ) 10⁻⁶,\n"
     "  nano (n) 10⁻⁹, pico (p) 10⁻¹², femto (f) 10⁻¹⁵, atto (a) 10⁻¹⁸\n\n"
     "A prefix applies to the unit before any power: a square kilometre "
     "(km²) is 10⁶ m², a cubic centimetre (cm³) is 10⁻⁶ m³.\n\n"
     "The kilogram is the one SI unit whose name already holds a prefix: "
     "the multiples of mass are formed from the gram."_pc},

    // 9
    {"Marks in the unit lists",
     "Two marks help you find your way in the unit lists.\n\n"
     "The SI unit of the quantity stands out in a colour of its own, for "
     "example metre (m) in LENGTH. A list that holds several quantities "
     "shows the SI unit of each of them in this way.\n\n"
     "Many decimal multiples and submultiples of SI units, such as "
     "kilometre (km), milligram (mg) or kilojoules (kJ), are shown in a "
     "second colour.\n\n"
     "The marks belong to the lists only: the value and result windows show "
     "the unit's name plain.\n\n"
     "A few lists have no SI unit to mark: CONCENTRATION, whose base is the "
     "milligram per litre, and the luminous intensity units of LIGHT, whose "
     "base is the international candle."_pc},

    // 10
    {"Range of values",
     "Each conversion step takes results from 0 up to 9E+999. Very small "
     "positive results, even below 9E-999, are kept, and 0 converts to "
     "0.\n\n"
     "A step that would give more than 9E+999 shows \"Cannot convert to "
     "values greater than 9E+999...\"; a negative value shows \"Cannot "
     "convert to values less than 9E-999...\". Press a key: you return to "
     "the class menu, and no result is shown.\n\n"
     "The value field itself takes numbers far beyond these limits, so the "
     "check comes with the conversion: 1E+999 metres, for example, are "
     "refused in millimetres but shown in kilometres.\n\n"
     "TEMPERATURE has no such limits and takes negative values; it holds "
     "results at absolute zero instead (see the topic TEMPERATURE)."_pc},

    // 11
    {"Precision",
     "Kalvor computes in 80-bit extended precision, which carries about 19 "
     "significant decimal digits through every step.\n\n"
     "Each unit is defined by one factor, its size in the base unit, held "
     "exactly as Kalvor's unit tables give it. Many factors have only a few "
     "digits, and a result is never more exact than the factors behind it. "
     "1 gallon (U.S. liquid) gives 8.000000085 pints (U.S. liquid), and 180 "
     "degrees give 3.14159274 radians, because those factors are decimals "
     "cut short.\n\n"
     "Units that share a factor convert into each other as exactly 1, such "
     "as the litre and the cubic decimetre.\n\n"
     "Fixed-point results show up to nine decimals and scientific results "
     "12 significant digits (7 on the ANGLE screen). Read them with the "
     "precision of the units in mind and round them as your purpose needs."_pc},

    // 12
    {"Large and small numbers",
     "Scientific form writes a number as a mantissa from 1 to below 10 "
     "times a power of ten. In E notation the exponent follows the letter E "
     "with its sign and four digits; in ten notation it is written small and "
     "raised after x 10:\n\n"
     "  1.50000000000E-0005 = 1.50000000000 x 10⁻⁵ = 0.000015\n"
     "  2.50000000000E+0009 = 2.50000000000 x 10⁹ = 2500000000\n\n"
     "A positive exponent moves the decimal point that many places to the "
     "right, a negative one to the left.\n\n"
     "You may type such numbers in the value field in short form: 1.5E-5 or "
     "1.5e-5 for 0.000015, and 2.5E9 for 2500000000.\n\n"
     "Kalvor writes results in scientific form from 1E+9 up and below "
     "0.0001; F2 in the class menu chooses between the two notations."_pc},

    // 13
    {"Classes that share a screen",
     "Several classes of the class menu name the same kind of quantity. "
     "They open the same screen with the same units, and only the class "
     "name on the list's bottom border tells them apart:\n\n"
     "  CAPACITY, VOLUME\n"
     "  DENSITY, MASS CAPACITY, MASS PER UNIT CAPACITY,\n"
     "    MASS PER UNIT VOLUME\n"
     "  ENERGY, WORK\n"
     "  FLOW, MASS PER UNIT TIME, VOLUME PER UNIT TIME\n"
     "  FORCE PER UNIT AREA, PRESSURE, STRESS\n"
     "  BENDING MOMENT, TORQUE, TORQUE PER UNIT LENGTH\n\n"
     "A value gives the same result whichever of the names you choose it "
     "under. The screens of FLOW and of the TORQUE classes also hold more "
     "than one quantity (see the topic Lists with several quantities)."_pc},

    // 14
    {"Lists with several quantities",
     "Some classes gather the units of several quantities in one CONVERT "
     "FROM list. After the value, the CONVERT TO list holds only the units "
     "of the quantity of the unit you chose, so that a value can only "
     "become another unit of the same quantity:\n\n"
     "  VELOCITY: linear and angular velocity\n"
     "  FORCE: force, force per unit mass\n"
     "  the TORQUE classes: moment, moment per unit length\n"
     "  ELECTRICITY / MAGNETISM: eleven electric and magnetic quantities\n"
     "  HEAT: eleven thermal quantities\n"
     "  LIGHT: luminance, illuminance (two groups), luminous intensity\n"
     "  RADIATION UNITS: activity, exposure, absorbed dose, dose\n"
     "    equivalent\n"
     "  the FLOW classes: volume flow, mass flow, vapour permeance and\n"
     "    permeability, fuel use by mass and by volume\n"
     "  VISCOSITY: dynamic and kinematic viscosity, fluidity\n\n"
     "Each quantity has its own base unit; the list highlights the SI unit "
     "of each. The topic of each class tells its quantities."_pc},

    // 15
    {"The help window",
     "F1 opens help wherever you are: in the class menu on the highlighted "
     "class, in the notation list on the notation, and in a unit list, the "
     "value field or the result window on that step.\n\n"
     "  Up, Down: scroll by one line\n"
     "  PgUp, PgDn: scroll by one page\n"
     "  Home, End: go to the beginning or the end of the topic\n"
     "  F1: the help index, the list of all topics\n"
     "  Esc: close help and return to where you were\n"
     "  Alt-X: leave Kalvor\n\n"
     "While a topic runs on beyond the window, the bottom border says "
     "\"PgUp/PgDn for more\" and the scroll bar shows where you are.\n\n"
     "In the help index, highlight a topic (or type the start of its name) "
     "and press Enter to read it, or press Esc to return to the topic you "
     "were reading."_pc},

    // 16
    {"Leaving Kalvor",
     "Alt-X leaves Kalvor at once from the class menu, the notation list, "
     "any unit list, the value field, the result window or the help window. "
     "The screen is cleared and you are back where you started Kalvor.\n\n"
     "Nothing needs saving first: the one setting, the notation of results, "
     "is stored when you choose it, and values are not kept from one run to "
     "the next.\n\n"
     "Esc never leaves the program: elsewhere it goes back to the class "
     "menu, and in the class menu it does nothing."_pc},

    // 17
    {"The stored setting",
     "Kalvor has one setting: the notation of very large and very small "
     "results, chosen with F2 in the class menu (see the topic Result "
     "notation).\n\n"
     "The setting is kept inside Kalvor's own program file, not in a "
     "separate file. Choosing a notation writes it there at once, so every "
     "later start of Kalvor uses it. If the program file cannot be written, "
     "for example because it may not be changed, a message says so, and the "
     "choice still holds until you leave Kalvor.\n\n"
     "Kalvor reads no other files and takes no options when started."_pc},

    // 18
    {"The main screen",
     "The main screen fills the terminal. Its top border shows the keys F1 "
     "Help and F2 Options, its bottom border Alt-X Exit. The class menu in "
     "the middle lists the 38 classes in columns.\n\n"
     "Kalvor needs a terminal of at least 80 columns and 25 rows. While the "
     "terminal is smaller, Kalvor says so and waits for it to be enlarged; "
     "Alt-X leaves. On a taller terminal the class menu and the long unit "
     "lists show more rows at once.\n\n"
     "Colours are used where the terminal has them. On a terminal that does "
     "not use UTF-8, Kalvor draws plain stand-ins for special characters, "
     "such as 2 for ² and u for µ; E notation then reads more clearly than "
     "ten notation."_pc},

    // 19: class 1
    {"ACCELERATION",
     "ACCELERATION converts between 9 units of acceleration. The SI unit is "
     "the metre per second squared (m/s²), shown highlighted.\n\n"
     "The list holds centimetres, feet, inches and metres per second "
     "squared, kilometres per hour-second, miles per hour-minute and per "
     "hour-second, the standard free fall (g) of 9.80665 m/s², and the gal "
     "of geodesy, listed as gallon (gal), which is 1 cm/s².\n\n"
     "After the value, the same list comes back under CONVERT TO, so every "
     "unit converts into every other. 1 g, for example, is 32.174048556 "
     "ft/s²."_pc},

    // 20: class 2
    {"ANGLE",
     "ANGLE converts plane angles between the degree, minute, second, grade "
     "and radian. The SI unit is the radian (rad), shown highlighted; a full "
     "turn is 360 degrees, 400 grades or 2π radians.\n\n"
     "The CONVERT FROM list holds two more items, direct conversions that "
     "show their result at once, without a CONVERT TO list:\n\n"
     "  grade (to degrees): grades into degrees, 100 gives 90\n"
     "  degree (angular): degrees into grades, 90 gives 100\n\n"
     "For the other five units the CONVERT TO list offers the same five "
     "units. Their results in scientific form carry 7 significant digits, "
     "and their factors about eight: 180 degrees give 3.14159274 radians."_pc},

    // 21: class 3
    {"AREA",
     "AREA converts between 32 units of area. The SI unit is the square "
     "metre (m²), shown highlighted; the squares of the other metric "
     "lengths, from the square millimetre to the square kilometre, and the "
     "hectare are marked as its multiples.\n\n"
     "The list also holds the are and the centare, the acre (international, "
     "U.K. and U.S. survey), the rood, the U.S. section and township, the "
     "squares of the inch, foot, yard, link, chain, rod and mile, the barn, "
     "the circular mil and circular inch, and the darcy.\n\n"
     "After the value, the same list comes back under CONVERT TO. Note that "
     "the list takes the square mile as 2589988 m², so 1 square mile shows "
     "as about 639.99997 acres."_pc},

    // 22: class 4
    {"BENDING MOMENT",
     "BENDING MOMENT converts moments: a force times the length of its "
     "lever arm. It shares its screen with TORQUE and TORQUE PER UNIT "
     "LENGTH, which offer the same 16 units.\n\n"
     "13 units of moment, base unit the newton metre (N∙m): dyne "
     "centimetre, gram and kilogram centimetre, kilogram metre, inch ounce, "
     "inch pound, foot pound, newton centimetre, newton metre, and the "
     "joule, erg, watt hour and watt second, which have the same "
     "dimension.\n\n"
     "3 units of moment per unit length, base unit the newton metre per "
     "metre (N∙m/m): foot pound per inch, inch pound per inch and N∙m/m. "
     "They stand at the end of the list; scroll down to reach them.\n\n"
     "A moment converts into the 13 units of moment only, a moment per "
     "length into the 3 units of moment per length only."_pc},

    // 23: class 5
    {"CAPACITY",
     "CAPACITY converts between 89 units of volume. It shares its screen, "
     "and all its units, with VOLUME.\n\n"
     "The SI unit is the cubic metre (m³), shown highlighted; the cubes of "
     "the other metric lengths, from the cubic attometre to the cubic "
     "exametre, are marked as its multiples. The list also holds the litre "
     "and its parts (millilitre, centilitre, decilitre, decalitre, "
     "hectolitre, kilolitre, microlitre), U.K., U.S. and Canadian liquid "
     "and dry measures (gallon, quart, pint, gill, fluid ounce, dram, "
     "minim, peck, bushel), cooking measures (cup, tablespoon, teaspoon), "
     "barrels and casks, timber and stone measures (board foot, cord, "
     "stere), the acre-foot and the register ton.\n\n"
     "U.K. and U.S. measures of the same name differ: choose the one you "
     "mean. After the value, the same list comes back under CONVERT TO."_pc},

    // 24: class 6
    {"CONCENTRATION",
     "CONCENTRATION converts between 24 units of mass concentration: the "
     "mass of a substance per volume of the solution. The base unit is the "
     "milligram per litre (mg/L); no unit is highlighted.\n\n"
     "The list holds the picogram, nanogram, microgram, milligram, gram and "
     "megagram, each per microlitre, millilitre and litre, the grains per "
     "gallon (U.K. and U.S.), and the weight-per-volume parts: percent, "
     "parts per million, per billion and per trillion. 1 ppm is 1 mg/L, 1 % "
     "is 10 g/L.\n\n"
     "The item microgram per millilitre carries the symbol µg/µL in the "
     "list; its value is that of µg/mL, 1 mg/L.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 25: class 7
    {"DENSITY",
     "DENSITY converts between 19 units of mass per unit volume. It shares "
     "its screen, and all its units, with MASS PER UNIT CAPACITY, MASS PER "
     "UNIT VOLUME and MASS CAPACITY.\n\n"
     "The SI unit is the kilogram per cubic metre (kg/m³), shown "
     "highlighted. The list also holds grams per cubic centimetre and per "
     "cubic metre, the kilogram and milligram per litre, grains per U.S. "
     "gallon and per cubic foot, ounces per gallon (U.K. and U.S.) and per cubic "
     "inch, pounds per cubic foot, inch, yard and gallon, pounds per "
     "circular mil foot, the slug per cubic foot, and long and short tons "
     "per cubic yard.\n\n"
     "After the value, the same list comes back under CONVERT TO. For the "
     "density of a given material, see MATERIAL DENSITY."_pc},

    // 26: class 8
    {"ELECTRICITY / MAGNETISM",
     "ELECTRICITY / MAGNETISM holds 87 units of eleven quantities in one "
     "CONVERT FROM list, in a mostly alphabetical order. After the value, "
     "the CONVERT TO list offers only the units of the chosen unit's own "
     "quantity. The quantities and their SI units, each highlighted:\n\n"
     "  electric current: ampere\n"
     "  electric charge: coulomb\n"
     "  capacitance: farad\n"
     "  inductance: henry\n"
     "  conductance: siemens\n"
     "  resistance: ohm\n"
     "  electric potential: volt\n"
     "  magnetic flux density: tesla\n"
     "  magnetic flux: weber\n"
     "  magnetic field strength: ampere per metre\n"
     "  resistivity: ohm metre\n\n"
     "Beside these the list holds the electromagnetic (ab-, EMU) and "
     "electrostatic (stat-, ESU) units, the former international units, "
     "the MKS units, the faraday, the gauss, gamma, maxwell, line, oersted "
     "and unit pole, and the mho. The gilbert converts with the units of "
     "current."_pc},

    // 27: class 9
    {"ENERGY",
     "ENERGY converts between 41 units of energy. It shares its screen, and "
     "all its units, with WORK.\n\n"
     "The SI unit is the joule (J), shown highlighted; the kilojoule is "
     "marked as its multiple. The list also holds British thermal units "
     "(International Table, mean, thermochemical, at 39, 59 and 60 °F), "
     "calories and kilocalories of several kinds, the electronvolt, erg, "
     "dyne centimetre, foot pound-force and foot-poundal, the watt second, "
     "watt hour and kilowatt hour, the horsepower hour, litre atmospheres, "
     "therms and thermies, atomic mass units, and the ton of TNT.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 28: class 10
    {"ENERGY PER UNIT AREA TIME",
     "ENERGY PER UNIT AREA TIME converts between 12 units of energy flux "
     "density: the energy that passes through an area in a time, that is a "
     "power per unit area.\n\n"
     "The SI unit is the watt per square metre (W/m²), shown highlighted. "
     "The list also holds the watt per square centimetre and per square "
     "inch, the erg per square centimetre second, British thermal units "
     "per square foot (per second, minute or hour) and per square inch "
     "second, and calories per square centimetre per minute and per "
     "second.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 29: class 11
    {"FLOW",
     "FLOW holds 54 units of six quantities in one CONVERT FROM list. It "
     "shares its screen with MASS PER UNIT TIME and VOLUME PER UNIT TIME, "
     "which offer the same list. After the value, the CONVERT TO list "
     "offers only the units of the chosen unit's own quantity:\n\n"
     "  volume flow: cubic metre per second (m³/s)\n"
     "  mass flow: kilogram per second (kg/s)\n"
     "  vapour permeance: kg/(Pa∙s∙m²)\n"
     "  vapour permeability: kg/(Pa∙s∙m)\n"
     "  fuel use by mass: kilogram per joule (kg/J)\n"
     "  fuel use by volume: cubic metre per joule (m³/J)\n\n"
     "Volume flow comes in cubic measures, gallons, litres, acre-feet, "
     "miner's inches and pounds of water per time; mass flow in pounds, "
     "tons and tonnes per time; permeance and permeability in perms and "
     "perm-inches; fuel use per horsepower hour."_pc},

    // 30: class 12
    {"FORCE",
     "FORCE holds 13 units of two quantities:\n"
     "  force: newton (N), 11 units\n"
     "  force per unit mass: newton per kilogram (N/kg), 2 units\n\n"
     "Both SI units are highlighted. The units of force are the dyne, "
     "kilogram-force and kilopond, kip (1000 lbf), newton, ounce-force, "
     "pound-force, poundal and the ton-force (short, long and metric). "
     "Force per unit mass adds the thrust-to-weight ratio in pounds-force "
     "per pound, listed as foot-pound per pound (lbf/lb), which equals "
     "9.80665 N/kg.\n\n"
     "After the value, the CONVERT TO list offers only the units of the "
     "same quantity: a force converts into the 11 units of force, a force "
     "per unit mass into the 2 units of force per unit mass."_pc},

    // 31: class 13
    {"FORCE PER UNIT AREA",
     "FORCE PER UNIT AREA converts between 39 units of pressure and stress. "
     "It shares its screen, and all its units, with PRESSURE and STRESS.\n\n"
     "The SI unit is the pascal, listed as pascal (P) and shown "
     "highlighted; its multiples and submultiples and the metric "
     "kilogram-force and ton-force units are marked in a second colour. The "
     "list also holds the standard and technical atmosphere, the "
     "bar and millibar, the barye, the torr, columns of mercury and water "
     "at stated temperatures, newtons per square metre, centimetre and "
     "millimetre, pounds per square foot and per square inch (psi), the "
     "poundal per square foot, the kip per square inch (ksi), and tons-force per square foot, inch and "
     "metre.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 32: class 14
    {"FORCE PER UNIT LENGTH",
     "FORCE PER UNIT LENGTH converts between 3 units of force per unit "
     "length, such as the load on a beam or the tension of a surface.\n\n"
     "  foot-pound per foot (lbf/ft): a pound-force per foot\n"
     "  foot-pound per inch (lbf/in): a pound-force per inch\n"
     "  newton per metre (N/m): the SI unit, highlighted\n\n"
     "After the value, the same list comes back under CONVERT TO. 1 lbf/ft "
     "is 14.5939 N/m."_pc},

    // 33: class 15
    {"HEAT",
     "HEAT holds 45 units of eleven thermal quantities in one CONVERT FROM "
     "list: first the British thermal unit and calorie units, then the SI "
     "unit of each quantity, highlighted. After the value, the CONVERT TO "
     "list offers only the units of the chosen unit's own quantity:\n\n"
     "  heat per unit volume: J/m³\n"
     "  heat per unit mass: J/kg\n"
     "  heat capacity: J/(kg∙K)\n"
     "  heat per unit area: J/m²\n"
     "  thermal resistivity: K∙m/W\n"
     "  thermal resistance: K∙m²/W\n"
     "  thermal diffusivity: m²/s\n"
     "  heat flow rate: W\n"
     "  thermal conductivity: W/(m∙K)\n"
     "  heat flux density: W/m²\n"
     "  thermal conductance: W/(m²∙K)\n\n"
     "British thermal units come in pairs, International Table and "
     "thermochemical, with their own factors. The clo, a unit of the "
     "thermal resistance of clothing, is 0.155 K∙m²/W."_pc},

    // 34: class 16
    {"LENGTH",
     "LENGTH converts between 81 units of length. The SI unit is the metre "
     "(m), shown highlighted; its multiples and submultiples, from the "
     "attometre to the exametre, are marked as such.\n\n"
     "The list also holds the inch, foot (also U.S. survey), yard and "
     "miles (international, U.S. statute, nautical), the fathom, chain, "
     "link, rod, pole, perch, furlong, league and cable length, the "
     "angstrom, micron, mil, thou and X unit, the astronomical unit, light "
     "year and parsec, printers' points, picas and ems, old measures such "
     "as the cubit, ell, hand, span and barleycorn, and lengths of yarn.\n\n"
     "The digit is three quarters of an inch (0.01905 m); the point (U.K. "
     "or U.S.) is the printer's point, 0.0003514598 m.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 35: class 17
    {"LIGHT",
     "LIGHT holds 32 units of light in one CONVERT FROM list, in four "
     "groups. After the value, the CONVERT TO list offers only the units of "
     "the chosen unit's group:\n\n"
     "  luminance: candela per square metre (cd/m²), 16 units\n"
     "  illuminance by lux (lx): foot-candle, lux, phot\n"
     "  illuminance by lumen per square metre (lm/m²): lm/cm², lm/ft²,\n"
     "    lm/m², metre-candle, milliphot\n"
     "  luminous intensity: international candle, 8 units\n\n"
     "The two illuminance groups do not convert into each other, although "
     "their units match: a foot-candle is one lumen per square foot, a lux "
     "one lumen per square metre.\n\n"
     "Luminance includes the lambert, foot-lambert, apostilb, nit and "
     "stilb. The luminous intensity units are candles of several standards, "
     "carcel units and hefner candles; their base, the international "
     "candle, is not highlighted."_pc},

    // 36: class 18
    {"MASS",
     "MASS converts between 47 units of mass. The SI unit is the kilogram "
     "(kg), shown highlighted; the gram and its multiples and "
     "submultiples, from the attogram to the exagram, are marked as "
     "such.\n\n"
     "The list also holds the avoirdupois, troy and apothecaries' ounce and "
     "pound, the grain, pennyweight, carat and stone, the long and short "
     "hundredweight and quarter, the long, short, metric and assay ton and "
     "the tonne, the quintal, the atomic mass units (daltons), and the "
     "gravitational units slug, geepound and kgf∙s²/m.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 37: class 19
    {"MASS PER UNIT AREA",
     "MASS PER UNIT AREA converts between 4 units of areal density, the "
     "mass of a sheet, cloth or coating per unit of its area:\n\n"
     "  kilogram per square metre (kg/m²), the SI unit, highlighted\n"
     "  ounces per square foot (oz/ft²)\n"
     "  ounces per square yard (oz/yd²)\n"
     "  pounds per square foot (lb/ft²)\n\n"
     "After the value, the same list comes back under CONVERT TO. The "
     "factors have seven digits, so ratios that should be whole come out "
     "close to it: 1 lb/ft² shows as about 16.0000026 oz/ft²."_pc},

    // 38: class 20
    {"MASS PER UNIT CAPACITY",
     "MASS PER UNIT CAPACITY converts between 19 units of mass per unit "
     "volume. It shares its screen, and all its units, with DENSITY, MASS "
     "PER UNIT VOLUME and MASS CAPACITY.\n\n"
     "The SI unit is the kilogram per cubic metre (kg/m³), shown "
     "highlighted. The list also holds grams per cubic centimetre, the "
     "kilogram and milligram per litre, grains, ounces and pounds per "
     "gallon, pounds per cubic foot, inch and yard, the slug "
     "per cubic foot, and tons per cubic yard (see the topic DENSITY for "
     "the full list).\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 39: class 21
    {"MASS PER UNIT LENGTH",
     "MASS PER UNIT LENGTH converts between 6 units of linear density, the "
     "mass of a wire, rod or yarn per unit of its length:\n\n"
     "  kilogram per metre (kg/m), the SI unit, highlighted\n"
     "  pound per foot, pound per inch and pound per yard\n"
     "  tex: 1 gram per 1000 metres of yarn\n"
     "  denier: 1 gram per 9000 metres of yarn\n\n"
     "After the value, the same list comes back under CONVERT TO. 1 tex is "
     "9 denier."_pc},

    // 40: class 22
    {"MASS PER UNIT TIME",
     "MASS PER UNIT TIME opens the screen of FLOW, with its 54 units of six "
     "quantities. For a mass flow, choose one of its units: the kilogram "
     "per second (kg/s), the SI unit, highlighted, or the pound per hour, "
     "minute or second, or the long ton, short ton or metric tonne per day "
     "or hour.\n\n"
     "After the value, the CONVERT TO list offers the 10 units of mass "
     "flow. A unit of another quantity in the list, such as a volume flow, "
     "converts only within its own quantity (see the topic FLOW)."_pc},

    // 41: class 23
    {"MASS PER UNIT VOLUME",
     "MASS PER UNIT VOLUME converts between 19 units of density. It shares "
     "its screen, and all its units, with DENSITY, MASS PER UNIT CAPACITY "
     "and MASS CAPACITY.\n\n"
     "The SI unit is the kilogram per cubic metre (kg/m³), shown "
     "highlighted. 1 gram per cubic centimetre is 1000 kg/m³, and about "
     "62.428 pounds per cubic foot. See the topic DENSITY for all the "
     "units.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 42: class 24
    {"MASS CAPACITY",
     "MASS CAPACITY converts between 19 units of mass per unit volume, as "
     "for the load a container holds per unit of its capacity. It shares "
     "its screen, and all its units, with DENSITY, MASS PER UNIT CAPACITY "
     "and MASS PER UNIT VOLUME.\n\n"
     "The SI unit is the kilogram per cubic metre (kg/m³), shown "
     "highlighted. See the topic DENSITY for all the units.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 43: class 25
    {"MATERIAL DENSITY",
     "MATERIAL DENSITY shows the approximate density of a material; there "
     "is no value to type. The list, titled APPROXIMATE, holds 531 "
     "materials: metals and alloys, woods, stones and minerals, liquids, "
     "gases at standard temperature and pressure (STP), building materials, "
     "foods and goods in bulk.\n\n"
     "Highlight a material and press Enter. Its density is shown in five "
     "units:\n\n"
     "  weight per unit volume: g/cm³, kg/m³, lb/ft³\n"
     "  volume per unit weight: m³/tonne, ft³/ton (long ton, 2240 lb)\n\n"
     "The figures are typical values: real materials vary, and loose or "
     "crushed goods include the air between their pieces. One entry has no "
     "density recorded and shows 0 in every column.\n\n"
     "Any key closes the display and then acts in the class menu: Esc stays "
     "there, Enter opens the material list again."_pc},

    // 44: class 26
    {"POWER",
     "POWER converts between 47 units of power. The SI unit is the watt "
     "(W), shown highlighted; its multiples and submultiples, from the "
     "picowatt to the terawatt, are marked as such (most of their symbols "
     "are written with a small w, as kw for the kilowatt).\n\n"
     "The list also holds horsepower of several kinds (550 ft∙lbf/s, "
     "boiler, electric, metric, water, U.K.), the cheval-vapeur and "
     "poncelet, British thermal units, calories and kilocalories per hour, "
     "minute and second, foot pounds and foot poundals per time, the "
     "joule and erg per second, the ton of refrigeration, therms per hour "
     "and the pound of ice melted.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 45: class 27
    {"PRESSURE",
     "PRESSURE converts between 39 units of pressure. It shares its screen, "
     "and all its units, with FORCE PER UNIT AREA and STRESS.\n\n"
     "The SI unit is the pascal, listed as pascal (P) and shown "
     "highlighted. 1 standard atmosphere is 101325 Pa, 1.01325 bar, 1013.25 "
     "millibar, about 760 torr and about 14.69595 pounds per square inch.\n\n"
     "The list also holds the technical atmosphere, columns of mercury and "
     "water at stated temperatures, and metric and English force-per-area "
     "units (see the topic FORCE PER UNIT AREA).\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 46: class 28
    {"RADIATION UNITS",
     "RADIATION UNITS holds 8 units of four quantities of ionising "
     "radiation: an SI unit, highlighted, and an older unit for each.\n\n"
     "  activity: becquerel (Bq) and curie\n"
     "  exposure: coulomb per kilogram (C/kg) and roentgen\n"
     "  absorbed dose: gray (Gy) and rad\n"
     "  dose equivalent: sievert (Sv) and rem\n\n"
     "After the value, the CONVERT TO list offers the two units of the "
     "chosen unit's quantity. 1 curie is 3.7E+10 Bq, 1 roentgen 0.000258 "
     "C/kg, 1 Gy is 100 rad and 1 Sv is 100 rem. An absorbed dose never "
     "converts into a dose equivalent."_pc},

    // 47: class 29
    {"STRESS",
     "STRESS converts between 39 units of mechanical stress, a force per "
     "unit area. It shares its screen, and all its units, with FORCE PER "
     "UNIT AREA and PRESSURE.\n\n"
     "The SI unit is the pascal, listed as pascal (P) and shown "
     "highlighted; for stresses its multiples, the megapascal (equal to "
     "1 N/mm²) and gigapascal, are the usual metric units. The list also "
     "holds kilograms-force per square millimetre, pounds and kips per "
     "square inch (psi, ksi) and tons-force per square inch (see the topic "
     "FORCE PER UNIT AREA for all the units).\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 48: class 30
    {"TEMPERATURE",
     "TEMPERATURE converts between four scales: Celsius (°C), Fahrenheit "
     "(°F), Rankine (°R) and kelvin, listed as kelvin (°K). Celsius and "
     "kelvin are highlighted as SI units.\n\n"
     "Temperatures are converted by formulas, not by factors:\n"
     "  °F = 1.8 x °C + 32, K = °C + 273.15, °R = °F + 459.67\n\n"
     "Negative values are allowed. A result below absolute zero is raised "
     "to the lowest value of its scale, without a message: -273.15 °C, "
     "-459.67 °F, 0 °R and 0 K.\n\n"
     "After the value, the same four scales come back under CONVERT TO. "
     "The result is written with four decimals, such as 212.0000 (from "
     "1E+36 up in exponent form); the notation chosen with F2 does not "
     "apply. Enter or Esc "
     "then returns to the class menu."_pc},

    // 49: class 31
    {"TIME",
     "TIME converts between 31 units of time. The SI unit is the second "
     "(s), shown highlighted; its multiples and submultiples, from the "
     "attosecond to the exasecond, are marked as such.\n\n"
     "The list also holds mean solar and sidereal seconds, minutes, hours "
     "and days, the week, the lunar month and the mean calendar month (a "
     "twelfth of a 365-day year), the year of 365 days, the leap year, the "
     "sidereal and the tropical year, the millennium (1000 years of 365 "
     "days) and the shake (10 nanoseconds).\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 50: class 32
    {"TORQUE",
     "TORQUE converts turning moments: a force times the length of its "
     "lever arm. It shares its screen with BENDING MOMENT and TORQUE PER "
     "UNIT LENGTH, which offer the same 16 units.\n\n"
     "13 units of torque, base unit the newton metre (N∙m), highlighted: "
     "the dyne centimetre, gram and kilogram centimetre, kilogram metre, "
     "inch ounce, inch pound, foot pound, newton centimetre, newton metre, "
     "and the joule, erg, watt hour and watt second, which have the same "
     "dimension.\n\n"
     "The last 3 units of the list are torques per unit length; see the "
     "topic TORQUE PER UNIT LENGTH. A torque converts into the 13 units of "
     "torque only. 1 foot pound is 1.355818 N∙m."_pc},

    // 51: class 33
    {"TORQUE PER UNIT LENGTH",
     "TORQUE PER UNIT LENGTH converts moments per unit length, such as the "
     "bending moment per metre of a slab. It shares its screen with TORQUE "
     "and BENDING MOMENT, and its units are the last three of their list:\n\n"
     "  foot pound per inch (lbf∙ft/in)\n"
     "  inch pound per inch (lbf∙in/in)\n"
     "  newton metre per metre (N∙m/m), the SI unit, highlighted\n\n"
     "Scroll to the end of the list to reach them. After the value, the "
     "CONVERT TO list offers these three units. The 13 moments above them "
     "convert only into each other (see the topic TORQUE)."_pc},

    // 52: class 34
    {"VELOCITY",
     "VELOCITY holds 49 units of two quantities in one CONVERT FROM list:\n"
     "  linear velocity: metre per second (m/s), 40 units\n"
     "  angular velocity: radian per second (rad/s), 9 units\n\n"
     "Both SI units are highlighted; the metric lengths per hour, minute "
     "and second are marked as multiples of m/s. Linear velocity also comes "
     "in feet, inches and international miles per hour, minute and second, "
     "and the international knot. Angular velocity comes in degrees per "
     "minute and second, radians per hour, minute and second, and "
     "revolutions per day, hour, minute and second.\n\n"
     "After the value, the CONVERT TO list offers only the units of the "
     "same quantity. One revolution is taken as 6.2831853 radians."_pc},

    // 53: class 35
    {"VISCOSITY",
     "VISCOSITY holds 21 units of three quantities in one CONVERT FROM "
     "list. After the value, the CONVERT TO list offers only the units of "
     "the chosen unit's own quantity:\n\n"
     "  dynamic viscosity: pascal second (Pa∙s), 11 units\n"
     "  kinematic viscosity: square metre per second (m²/s), 8 units\n"
     "  fluidity: 1 per pascal second, 2 units\n\n"
     "The SI units are highlighted. Dynamic viscosity includes the poise "
     "and centipoise (1 cP is 0.001 Pa∙s) and English units in pounds, "
     "poundals and slugs; kinematic viscosity the stokes and centistokes "
     "(1 cSt is 1 mm²/s); fluidity the rhe, 10 per pascal second.\n\n"
     "Dynamic and kinematic viscosity differ by the fluid's density, so "
     "they do not convert into each other."_pc},

    // 54: class 36
    {"VOLUME",
     "VOLUME converts between 89 units of volume. It shares its screen, and "
     "all its units, with CAPACITY.\n\n"
     "The SI unit is the cubic metre (m³), shown highlighted; the cubes of "
     "the other metric lengths are marked as its multiples. The litre and "
     "its parts, U.K., U.S. and Canadian liquid and dry measures, cooking "
     "measures, barrels and casks, the board foot, cord and stere, the "
     "acre-foot and the register ton complete the list (see the topic "
     "CAPACITY).\n\n"
     "A litre is a cubic decimetre, a millilitre a cubic centimetre. After "
     "the value, the same list comes back under CONVERT TO."_pc},

    // 55: class 37
    {"VOLUME PER UNIT TIME",
     "VOLUME PER UNIT TIME opens the screen of FLOW, with its 54 units of "
     "six quantities. For a volume flow, choose one of its units: the cubic "
     "metre per second (m³/s), the SI unit, highlighted, or cubic "
     "centimetres, feet, inches, metres and yards, U.K. and U.S. gallons, "
     "litres, acre-feet, miner's inches or pounds of water per unit of "
     "time.\n\n"
     "After the value, the CONVERT TO list offers the 34 units of volume "
     "flow. A unit of another quantity in the list, such as a mass flow, "
     "converts only within its own quantity (see the topic FLOW)."_pc},

    // 56: class 38
    {"WORK",
     "WORK converts between 41 units of work and energy. It shares its "
     "screen, and all its units, with ENERGY.\n\n"
     "The SI unit is the joule (J), the work of a force of one newton over "
     "one metre, shown highlighted. Work is also measured in foot "
     "pounds-force, foot-poundals, kilogram-force metres, gram-centimetres, "
     "ergs and dyne centimetres; the list's other units, from calories to "
     "kilowatt hours, are those of ENERGY.\n\n"
     "After the value, the same list comes back under CONVERT TO."_pc},

    // 57
    {"Finding a unit",
     "F3 in the class menu finds a unit of any class by its name, so you "
     "need not know which class holds it. Type a name, a symbol or a few "
     "words into the line at the top: the list below shows at once every "
     "unit, temperature scale and material that matches, with the class it "
     "belongs to on the right. An empty line lists them all.\n\n"
     "Every word you type must occur in the unit's name, or be a whole word "
     "of its class. Type symbols as you know them: m2, m^2 or m² for m², "
     "µ or u or micro for µ, ohm for Ω, C or degC for °C, and a full "
     "stop, *, a blank or nothing for the dot between units, as in kWh or "
     "N m. Plurals, "
     "meter or metre, us or uk for U.S. or U.K., and common names such as "
     "mph, sq ft or fl oz are understood.\n\n"
     "The best matches come first: the unit whose whole name, symbol or "
     "common name is what you typed with the capitals you typed (mm is the "
     "millimetre, Mm the megametre), then the same in any capitals, then "
     "those with words that begin with yours, then the rest. Of several "
     "units of one name, the usual one comes first (gallon: the U.S. liquid "
     "gallon), the one the command line takes. The frame counts the "
     "matches; when none matches, the closest units are shown.\n\n"
     "  typing, Left, Right, Backspace, Del: edit the line\n"
     "  Up, Down, PgUp, PgDn, Home, End: move in the list\n"
     "  Enter: convert from the highlighted unit\n"
     "  Esc: back to the class menu\n"
     "  Alt-X: leave Kalvor\n\n"
     "Enter opens the unit's class as the class menu would, with the unit "
     "already chosen: type the value and go on as usual. A material shows "
     "its densities at once. A unit that several classes share is listed "
     "once, under the first of them, or under the one a word you typed "
     "names, as in stress psi."_pc},
}};
// clang-format on

}  // namespace

// Returns a view of the table rather than a copy. Because `kTopics` has static storage, the span
// stays valid for the whole run, so a caller such as `BuildHelpWindow` may keep it as long as it
// likes. The span's length is `ui::kHelpTopicCount`, the array's declared size, and not the count
// of initialisers written above. If the two ever differ, the trailing elements are
// value-initialised. Inserting or removing a topic anywhere but at the end shifts the index of
// every topic after it.
std::span<const ui::HelpText> HelpTopics() {
  // The `std::array` converts implicitly to a span of const elements. The double braces above are
  // needed because the outer pair initialises the `std::array` and the inner pair its built-in
  // array member. Each `_pc` result must be a constant expression for the `constexpr` table to
  // compile. Concatenation happens before the suffix applies, so one suffix on the last literal of
  // a run covers the whole body. A line break inside a literal (`\n`) is a forced break, `\n\n`
  // starts a paragraph, and a leading pair of blanks indents a list line.
  return kTopics;
}

}  // namespace kalvor::shell
