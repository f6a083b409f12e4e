// Makes the device data model's classes from its table:
//   make_infos <table> <output folder> [<request table>]
// writes InfosTypeValues.inc (the InfosType enumerators), InfosClasses.h (the
// grouping and leaf classes, which moc then reads) and InfosClasses.cpp (their
// members and the two registry tables); with a request table also
// RequestClasses.h and RequestClasses.cpp (every request class, its creator,
// the request registries and the log labels). A file is rewritten only when
// its text changes. Exit 1 with the table's line for a row it cannot read.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Member
{
    std::string type;
    std::string name;
    std::string value;
    bool isStatic = false;
};

struct Row
{
    int line = 0;
    std::string kind;
    int number = -1;
    std::string name;
    std::string base;
    std::map<std::string, std::string> attributes;
    std::vector<std::pair<std::string, std::string>> startValues;
    std::vector<Member> members;
    std::vector<std::string> methods;
    std::vector<std::string> signalDeclarations;
    std::vector<std::pair<std::string, std::string>> stops;
    std::vector<std::pair<std::string, std::vector<std::string>>> flags;

    std::string attribute(const std::string& key) const
    {
        const auto it = attributes.find(key);
        return it != attributes.end() ? it->second : std::string();
    }
    bool isLeaf() const { return kind != "group"; }
};

[[noreturn]] void fail(int line, const std::string& message)
{
    std::cerr << "make_infos: table line " << line << ": " << message << "\n";
    std::exit(1);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<Row> readTable(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "make_infos: cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<Row> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        if (text[0] == '\t') {
            if (rows.empty()) {
                fail(line, "a detail line before any row");
            }
            Row& row = rows.back();
            const std::vector<std::string> fields = split(text.substr(1), '\t');
            const std::string& what = fields[0];
            if ((what == "member" && (fields.size() == 3 || fields.size() == 4)) ||
                (what == "static" && fields.size() == 4)) {
                row.members.push_back(
                    {fields[1], fields[2], fields.size() == 4 ? fields[3] : "", what == "static"});
            } else if (what == "method" && fields.size() == 2) {
                row.methods.push_back(fields[1]);
            } else if (what == "signal" && fields.size() == 2) {
                row.signalDeclarations.push_back(fields[1]);
            } else if (what == "stop" && fields.size() == 3) {
                row.stops.emplace_back(fields[1], fields[2]);
            } else if (what == "flag" && fields.size() == 3) {
                row.flags.emplace_back(fields[1], split(fields[2], ','));
            } else {
                fail(line, "unknown detail line \"" + text.substr(1) + "\"");
            }
            continue;
        }
        const std::vector<std::string> fields = split(text, '\t');
        if (fields.size() < 4 || fields.size() > 5) {
            fail(line, "a row has four or five tab-separated fields");
        }
        Row row;
        row.line = line;
        row.kind = fields[0];
        if (row.kind != "group" && row.kind != "setting" && row.kind != "holder" && row.kind != "record" &&
            row.kind != "command") {
            fail(line, "unknown kind \"" + row.kind + "\"");
        }
        if (row.kind == "group") {
            if (fields[1] != "-") {
                fail(line, "a grouping class has no number");
            }
        } else {
            try {
                std::size_t used = 0;
                row.number = std::stoi(fields[1], &used);
                if (used != fields[1].size() || row.number <= 0) {
                    throw std::invalid_argument(fields[1]);
                }
            } catch (const std::exception&) {
                fail(line, "bad number \"" + fields[1] + "\"");
            }
        }
        row.name = fields[2];
        row.base = fields[3];
        if (fields.size() == 5) {
            for (const std::string& token : split(fields[4], ' ')) {
                if (token.empty()) {
                    continue;
                }
                const std::size_t equals = token.find('=');
                if (equals == std::string::npos || equals == 0) {
                    fail(line, "an attribute is key=value, got \"" + token + "\"");
                }
                const std::string key = token.substr(0, equals);
                const std::string value = token.substr(equals + 1);
                if (key[0] == '_') {
                    row.startValues.emplace_back(key, value);
                } else {
                    row.attributes[key] = value;
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void check(const std::vector<Row>& rows)
{
    std::set<std::string> names{"GenericInfos",     "GenericSettingInfos", "IntSettingInfos",
                                "BoolSettingInfos", "StringSettingInfos",  "EnumSettingInfos",
                                "BlobSettingInfos", "GenericSendCmdInfos"};
    std::set<int> numbers;
    for (const Row& row : rows) {
        if (names.count(row.base) == 0) {
            fail(row.line, "base \"" + row.base + "\" is not a class above this row");
        }
        if (!names.insert(row.name).second) {
            fail(row.line, "class \"" + row.name + "\" appears twice");
        }
        if (row.isLeaf() && !numbers.insert(row.number).second) {
            fail(row.line, "number " + std::to_string(row.number) + " appears twice");
        }
        if (row.number == 10000) {
            fail(row.line, "10000 stands for no type");
        }
    }
}

std::string libraryOf(const Row& row, const std::map<std::string, const Row*>& byName)
{
    std::string library = row.attribute("library");
    if (library.empty()) {
        const auto base = byName.find(row.base);
        if (base != byName.end()) {
            library = base->second->attribute("library");
        }
    }
    return library;
}

std::string accessorName(const std::string& member)
{
    return member.size() > 1 && member[0] == '_' ? member.substr(1) : member;
}

std::string initialiser(const Member& member)
{
    if (member.value.empty() || member.value == "{}") {
        return "{}";
    }
    if (member.value[0] == '{') {
        return member.value;
    }
    return "{" + member.value + "}";
}

void writeIfChanged(const std::string& path, const std::string& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) {
                return;
            }
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "make_infos: cannot write " << path << "\n";
        std::exit(1);
    }
}

const char* kBanner = "// Made by make_infos from InfosTable.txt; edit the table, not this file.\n";

std::string enumerators(const std::vector<Row>& rows)
{
    std::map<int, std::string> byNumber{{10000, "UNKNOWN"}};
    for (const Row& row : rows) {
        if (row.isLeaf()) {
            byNumber[row.number] = "IT_" + row.name;
        }
    }
    std::ostringstream out;
    out << kBanner;
    for (const auto& [number, name] : byNumber) {
        out << name << " = " << number << ",\n";
    }
    return out.str();
}

std::string header(const std::vector<Row>& rows, const std::map<std::string, const Row*>& byName)
{
    std::ostringstream out;
    out << "#pragma once\n\n" << kBanner << "\n";
    out << "#include \"DeviceContext.h\"\n#include \"EnumNames.h\"\n#include \"GenericSendCmdInfos.h\"\n"
           "#include \"RetransfertProfil.h\"\n#include \"SettingInfos.h\"\n\n"
           "#include <nuvara/c/nuvara.h>\n\n#include <QList>\n#include <QMap>\n#include <QString>\n"
           "#include <QStringList>\n\n#include <atomic>\n\nclass DeviceHandler;\n\n";
    for (const Row& row : rows) {
        out << "class " << row.name << " : public " << row.base;
        if (!row.attribute("second").empty()) {
            out << ", public " << row.attribute("second");
        }
        out << "\n{\n    Q_OBJECT\n\npublic:\n";
        if (!row.isLeaf()) {
            out << "    ~" << row.name << "() override;\n\nprotected:\n    " << row.name << "();\n};\n\n";
            continue;
        }
        out << "    " << row.name << "();\n    ~" << row.name << "() override;\n\n";
        out << "    static constexpr GenericInfos::InfosType _infosType = GenericInfos::IT_" << row.name
            << ";\n";
        out << "    GenericInfos::InfosType getInfosType() const override;\n";
        if (row.kind == "record" || row.kind == "command") {
            out << "    bool recopy(const GenericInfos& source) override;\n";
        }
        if (row.kind == "command") {
            out << "    void emitCommandResultDone() override;\n";
        }
        const std::string library = libraryOf(row, byName);
        const bool enumLeaf = !library.empty() || !row.attribute("keytable").empty();
        if (enumLeaf) {
            out << "    void setEnumValueFromString(const QString& text) override;\n"
                   "    void setEnumDefaultValueFromString(const QString& text) override;\n"
                   "    QString getStringEnumValue() const override;\n"
                   "    QString getStringEnumDefaultValue() const override;\n";
        }
        if (!library.empty()) {
            out << "    static int getIntFromStringValue(const QString& text);\n"
                   "    static QString getStringFromIntValue(int number);\n"
                   "    QList<int> getListAllowedValues(nuvara_model_e model) const;\n"
                   "    // For the printer's model; empty without a printer.\n"
                   "    QList<int> getListAllowedValues(const DeviceHandler* device) const;\n";
        }
        if (!row.attribute("keytable").empty()) {
            out << "    static const QMap<int, QString> _keyToString;\n";
        }
        if (!row.attribute("enumdefault").empty()) {
            out << "    void initDefaultValue() override;\n";
        }
        for (const std::string& method : row.methods) {
            out << "    " << method << ";\n";
        }
        for (const auto& [question, flags] : row.flags) {
            out << "    bool " << question << "() const;\n";
        }
        if (row.kind == "record") {
            for (const Member& member : row.members) {
                if (!member.isStatic) {
                    out << "    const " << member.type << "& " << accessorName(member.name)
                        << "() const { return " << member.name << "; }\n";
                }
            }
        }
        if (!row.members.empty()) {
            out << "\n";
        }
        for (const Member& member : row.members) {
            if (member.isStatic) {
                out << "    static constexpr " << member.type << " " << member.name << " = " << member.value
                    << ";\n";
            } else {
                out << "    " << member.type << " " << member.name << initialiser(member) << ";\n";
            }
        }
        if (!row.stops.empty()) {
            out << "\npublic slots:\n";
            for (const auto& [slot, flag] : row.stops) {
                out << "    void " << slot << "();\n";
            }
        }
        if (row.kind == "command") {
            out << "\nsignals:\n    void commandResultDone(" << row.name << "* infos);\n";
            for (const std::string& signal : row.signalDeclarations) {
                out << "    void " << signal << ";\n";
            }
        }
        out << "};\n\n";
    }
    return out.str();
}

std::string source(const std::vector<Row>& rows, const std::map<std::string, const Row*>& byName)
{
    std::ostringstream out;
    out << kBanner
        << "\n#include \"InfosClasses.h\"\n\n#include \"DeviceHandler.h\"\n#include \"InfosCopy.h\"\n\n";
    for (const Row& row : rows) {
        const std::string& c = row.name;
        out << c << "::" << c << "()";
        if (row.startValues.empty() && row.attribute("keytable").empty()) {
            out << " = default;\n";
        } else {
            out << "\n{\n";
            for (const auto& [field, value] : row.startValues) {
                out << "    " << field << " = " << value << ";\n";
            }
            if (!row.attribute("keytable").empty()) {
                out << "    initDefaultValue();\n";
            }
            out << "}\n";
        }
        out << c << "::~" << c << "() = default;\n";
        if (!row.isLeaf()) {
            out << "\n";
            continue;
        }
        out << "GenericInfos::InfosType " << c << "::getInfosType() const\n{\n    return _infosType;\n}\n";
        const std::string copy = row.attribute("copy");
        if ((row.kind == "record" || row.kind == "command") && copy != "custom") {
            std::vector<std::string> copied;
            if (row.attributes.count("copied") != 0) {
                copied = split(row.attribute("copied"), ',');
            } else if (copy == "changed" && row.kind == "record") {
                for (const Member& member : row.members) {
                    if (!member.isStatic) {
                        copied.push_back(member.name);
                    }
                }
            }
            if (copy != "changed" && copy != "true") {
                fail(row.line, "copy is changed, true or custom");
            }
            out << "bool " << c << "::recopy(const GenericInfos& source)\n{\n";
            if (copied.empty()) {
                out << "    (void)source;\n";
            } else {
                out << "    const auto& other = static_cast<const " << c
                    << "&>(source);\n    bool changed = false;\n";
                for (const std::string& member : copied) {
                    out << "    changed |= takeIfDifferent(" << member << ", other." << member << ");\n";
                }
            }
            if (copy == "changed") {
                out << "    return " << (copied.empty() ? "false" : "changed") << ";\n}\n";
            } else {
                if (!copied.empty()) {
                    out << "    (void)changed;\n";
                }
                out << "    return true;\n}\n";
            }
        }
        if (row.kind == "command") {
            out << "void " << c << "::emitCommandResultDone()\n{\n    emit commandResultDone(this);\n}\n";
        }
        const std::string library = libraryOf(row, byName);
        const std::string keytable = row.attribute("keytable");
        if (!library.empty() || !keytable.empty()) {
            std::string toNumber, toText;
            if (!keytable.empty()) {
                out << "const QMap<int, QString> " << c << "::_keyToString = enumnames::" << keytable
                    << ";\n";
                toNumber = "enumnames::numberOf(_keyToString, ";
                toText = "enumnames::textOf(_keyToString, ";
            } else {
                if (library.empty()) {
                    fail(row.line, "an enumerated setting needs library= or keytable=");
                }
                toNumber = "getIntFromStringValue(";
                toText = "getStringFromIntValue(";
                out << "int " << c << "::getIntFromStringValue(const QString& text)\n{\n"
                    << "    return enumnames::libraryNumber<" << library << ">(text);\n}\n";
                out << "QString " << c << "::getStringFromIntValue(int number)\n{\n"
                    << "    return enumnames::libraryText<" << library << ">(number);\n}\n";
                out << "QList<int> " << c << "::getListAllowedValues(nuvara_model_e model) const\n{\n"
                    << "    return enumnames::libraryAllowedValues<" << library
                    << ">(model, static_cast<nuvsettings_key_e>(_infosType));\n}\n";
                out << "QList<int> " << c << "::getListAllowedValues(const DeviceHandler* device) const\n{\n"
                    << "    return device != nullptr ? getListAllowedValues(device->getModel()) : "
                       "QList<int>();\n}\n";
            }
            out << "void " << c
                << "::setEnumValueFromString(const QString& text)\n{\n    _enumValue = " << toNumber
                << "text);\n}\n";
            out << "void " << c
                << "::setEnumDefaultValueFromString(const QString& text)\n{\n    _enumDefaultValue = "
                << toNumber << "text);\n}\n";
            out << "QString " << c << "::getStringEnumValue() const\n{\n    return " << toText
                << "_enumValue);\n}\n";
            out << "QString " << c << "::getStringEnumDefaultValue() const\n{\n    return " << toText
                << "_enumDefaultValue);\n}\n";
        }
        if (!row.attribute("enumdefault").empty()) {
            out << "void " << c
                << "::initDefaultValue()\n{\n    _enumDefaultValue = " << row.attribute("enumdefault")
                << ";\n}\n";
        }
        for (const auto& [question, flags] : row.flags) {
            out << "bool " << c << "::" << question << "() const\n{\n    return ";
            for (std::size_t i = 0; i < flags.size(); ++i) {
                out << (i == 0 ? "" : " ||\n           ") << "nuvara_status_is_on(&_status, " << flags[i]
                    << ") != 0";
            }
            out << ";\n}\n";
        }
        for (const auto& [slot, flag] : row.stops) {
            out << "void " << c << "::" << slot << "()\n{\n    " << flag << " = false;\n}\n";
        }
        out << "\n";
    }

    out << "namespace {\n\ntemplate <typename T>\nGenericInfos* makeInfos()\n{\n    return new T();\n}\n\n"
           "} // namespace\n\n";
    out << "const QMap<GenericInfos::InfosType, GenericInfos::GenericInfosCreator> "
           "GenericInfos::_allConstructor = {\n";
    for (const Row& row : rows) {
        if (row.kind == "setting" || row.kind == "record" || row.kind == "command") {
            out << "    {GenericInfos::IT_" << row.name << ", &makeInfos<" << row.name << ">},\n";
        }
    }
    out << "};\n\nconst QMap<GenericInfos::InfosType, QString> GenericInfos::_infosTypeToString = {\n"
           "    {GenericInfos::UNKNOWN, QStringLiteral(\"UNKNOWN\")},\n";
    for (const Row& row : rows) {
        if (row.kind == "setting" || row.kind == "record" || row.kind == "command") {
            out << "    {GenericInfos::IT_" << row.name << ", QStringLiteral(\"" << row.name << "\")},\n";
        }
    }
    out << "};\n";
    return out.str();
}

// The request table: the infos and command requests by request id, then the
// settings in request-id order, then the Get-only requests of the setting
// family.
struct RequestRow
{
    int line = 0;
    std::string kind; // infos, command, printer, device, special
    int id = 0;       // the request id; for a setting its Get request's
    std::string name; // the class, or for a setting the setting's name
    std::string label;
    std::string result;    // the result or setting class of InfosTable.txt
    std::string valueKind; // Bool, Int, String or Blob for the settings
    bool enumerated = false;
    bool keyTable = false;
    bool own = false;
};

// The value kind of a setting class: the first of the four kinds on its way
// to GenericSettingInfos (an enumerated setting is a text).
std::string valueKindOf(const std::string& name, const std::map<std::string, const Row*>& byName)
{
    std::string current = name;
    for (int depth = 0; depth < 16; ++depth) {
        if (current == "IntSettingInfos") {
            return "Int";
        }
        if (current == "BoolSettingInfos") {
            return "Bool";
        }
        if (current == "StringSettingInfos" || current == "EnumSettingInfos") {
            return "String";
        }
        if (current == "BlobSettingInfos") {
            return "Blob";
        }
        const auto row = byName.find(current);
        if (row == byName.end()) {
            break;
        }
        current = row->second->base;
    }
    return std::string();
}

std::vector<RequestRow> readRequests(const std::string& path, const std::vector<Row>& infos,
                                     const std::map<std::string, const Row*>& byName)
{
    (void)infos;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "make_infos: cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<RequestRow> rows;
    int nextInfosId = 0;
    int nextSettingId = 67;
    int deviceSettings = 0;
    std::string text;
    const auto numberOf = [](const Row* row) { return row != nullptr ? row->number : -1; };
    const auto rowOf = [&](const std::string& name) -> const Row* {
        const auto found = byName.find(name);
        return found != byName.end() && found->second->kind != "group" ? found->second : nullptr;
    };
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::vector<std::string> fields = split(text, '\t');
        RequestRow row;
        row.line = line;
        row.kind = fields[0];
        if (!fields.empty() && fields.back() == "own") {
            row.own = true;
            fields.pop_back();
        }
        if (row.kind == "infos" || row.kind == "command") {
            if (fields.size() != 4) {
                fail(line, "an infos or command row has an id, a class and a label");
            }
            row.id = std::atoi(fields[1].c_str());
            if (row.id != nextInfosId++) {
                fail(line, "request ids of the infos and command rows run from 0 without gaps");
            }
            row.name = fields[2];
            row.label = fields[3];
            const std::string suffix = "Request";
            if (row.name.size() <= suffix.size() ||
                row.name.compare(row.name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                fail(line, "a request class ends in \"Request\"");
            }
            row.result = row.name.substr(0, row.name.size() - suffix.size());
            const int expected = row.id + (row.kind == "infos" ? 10001 : 10002);
            if (numberOf(rowOf(row.result)) != expected) {
                fail(line,
                     "result class \"" + row.result + "\" is not the InfosType " + std::to_string(expected));
            }
        } else if (row.kind == "printer" || row.kind == "device") {
            if (fields.size() != 2) {
                fail(line, "a setting row names one setting");
            }
            row.name = fields[1];
            row.result = row.name + "SettingInfos";
            row.id = nextSettingId;
            nextSettingId += 3;
            const Row* setting = rowOf(row.result);
            if (setting == nullptr || setting->kind != "setting") {
                fail(line, "\"" + row.result + "\" is no setting of the infos table");
            }
            if (row.kind == "printer" && (setting->number < 1 || setting->number > 155)) {
                fail(line, "a printer setting has a settings-library key");
            }
            if (row.kind == "device" && setting->number != 10069 + deviceSettings++) {
                fail(line, "device settings are the InfosTypes from 10069 in order");
            }
            if (row.kind == "device" && row.id < 511) {
                fail(line, "device settings follow the 148 printer settings");
            }
            if (row.kind == "printer" && row.id > 510) {
                fail(line, "there are 148 printer settings");
            }
            row.valueKind = valueKindOf(row.result, byName);
            if (row.valueKind.empty()) {
                fail(line, "\"" + row.result + "\" has no value kind");
            }
            row.keyTable = !setting->attribute("keytable").empty();
            row.enumerated = row.keyTable || !libraryOf(*setting, byName).empty();
        } else if (row.kind == "special") {
            if (fields.size() != 5 || !row.own) {
                fail(line, "a special row has an id, a class, a label, a setting and \"own\"");
            }
            row.id = std::atoi(fields[1].c_str());
            if (row.id != nextSettingId++) {
                fail(line, "special requests follow the settings without gaps");
            }
            row.name = fields[2];
            row.label = fields[3];
            row.result = fields[4];
            if (rowOf(row.result) == nullptr) {
                fail(line, "\"" + row.result + "\" is no class of the infos table");
            }
        } else {
            fail(line, "unknown kind \"" + row.kind + "\"");
        }
        rows.push_back(std::move(row));
    }
    if (nextInfosId != 67 || nextSettingId != 657) {
        fail(0, "the request ids must cover 0 to 656");
    }
    return rows;
}

const char* kRequestBanner = "// Made by make_infos from RequestTable.txt; edit the table, not this file.\n";
const char* kRequestTypes[3] = {"Get", "GetDefault", "Set"};

std::string settingClass(const RequestRow& row, int type)
{
    return row.result + kRequestTypes[type] + "Request";
}

std::string requestHeader(const std::vector<RequestRow>& rows)
{
    std::ostringstream out;
    out << "#pragma once\n\n"
        << kRequestBanner << "\n#include \"InfosClasses.h\"\n#include \"InfosRequest.h\"\n\n";
    for (const RequestRow& row : rows) {
        if (row.kind == "infos" || row.kind == "command") {
            out << "class " << row.name << " : public NuvRequest\n{\n    Q_OBJECT\n\npublic:\n"
                << "    // The request fills `infos` and leaves it to the caller; without it\n"
                << "    // the request makes an empty result of its own.\n"
                << "    explicit " << row.name << "(" << row.result << "* infos = nullptr);\n"
                << "    ~" << row.name << "() override;\n\n"
                << "    bool doRequest(DeviceContext& context) override;\n"
                << "    GenericInfos* getInfos() override;\n"
                << "    GenericInfos* getCallerInfos() override;\n"
                << "    void setInfosSkipFlag(bool skip) override;\n\n"
                << "    " << row.result << "* _infos;\n    bool _ownsInfos;\n};\n\n";
        } else if (row.kind == "special") {
            out << "class " << row.name << " : public BoolSettingGetRequest\n{\n    Q_OBJECT\n\npublic:\n"
                << "    " << row.name << "();\n    bool doRequest(DeviceContext& context) override;\n};\n\n";
        } else {
            for (int type = 0; type < 3; ++type) {
                const std::string c = settingClass(row, type);
                out << "class " << c << " : public " << row.valueKind << "Setting" << kRequestTypes[type]
                    << "Request\n{\n    Q_OBJECT\n\npublic:\n    " << c << "();\n";
                if (row.own) {
                    out << "    bool doRequest(DeviceContext& context) override;\n";
                }
                if (type == 2 && row.enumerated) {
                    out << "    void setValue(const NuvVariant& value) override;\n";
                }
                out << "};\n\n";
            }
        }
    }
    return out.str();
}

std::string requestSource(const std::vector<RequestRow>& rows)
{
    std::ostringstream out;
    out << kRequestBanner << "\n#include \"RequestClasses.h\"\n\n#include \"NuvVariant.h\"\n\n";
    for (const RequestRow& row : rows) {
        const std::string& c = row.name;
        if (row.kind == "infos" || row.kind == "command") {
            out << c << "::" << c << "(" << row.result << "* infos)\n"
                << "    : _infos(infos != nullptr ? infos : new " << row.result
                << "()), _ownsInfos(infos == nullptr)\n{\n"
                << "    _requestId = " << row.id << ";\n";
            if (row.kind == "command") {
                out << "    _queuePolicy = 0;\n";
            }
            out << "}\n"
                << c << "::~" << c << "()\n{\n    if (_ownsInfos) {\n        delete _infos;\n    }\n}\n"
                << "GenericInfos* " << c << "::getInfos()\n{\n    return _infos;\n}\n"
                << "GenericInfos* " << c
                << "::getCallerInfos()\n{\n    return _ownsInfos ? nullptr : _infos;\n}\n"
                << "void " << c << "::setInfosSkipFlag(bool skip)\n{\n    _infos->setSkipRecopy(skip);\n}\n";
            if (!row.own) {
                out << "bool " << c << "::doRequest(DeviceContext& context)\n{\n"
                    << "    // Nothing of this request is sent to the printer yet: it fails.\n"
                    << "    (void)context;\n    return false;\n}\n";
            }
            out << "\n";
        } else if (row.kind == "special") {
            out << c << "::" << c << "() : BoolSettingGetRequest(GenericInfos::IT_" << row.result << ")\n{\n"
                << "    _requestId = " << row.id << ";\n}\n\n";
        } else {
            for (int type = 0; type < 3; ++type) {
                const std::string k = settingClass(row, type);
                out << k << "::" << k << "() : " << row.valueKind << "Setting" << kRequestTypes[type]
                    << "Request(GenericInfos::IT_" << row.result << ")\n{\n    _requestId = " << row.id + type
                    << ";\n";
                if (type == 2) {
                    out << "    _queuePolicy = " << (row.kind == "printer" ? 0 : 1) << ";\n";
                }
                out << "}\n";
            }
            if (row.enumerated) {
                const std::string k = settingClass(row, 2);
                out << "void " << k << "::setValue(const NuvVariant& value)\n{\n"
                    << "    _infos._value = !value.isInt() ? value.toString()\n                  : ";
                if (row.keyTable) {
                    out << "enumnames::textOf(" << row.result << "::_keyToString, value.toInt());\n}\n";
                } else {
                    out << row.result << "::getStringFromIntValue(value.toInt());\n}\n";
                }
            }
            out << "\n";
        }
    }

    out << "namespace {\n\ntemplate <typename T>\nNuvRequest* makeRequest()\n{\n    return new T();\n}\n\n"
           "} // namespace\n\n";
    out << "const QMap<int, NuvRequest::NuvRequestCreator> NuvRequest::_allConstructor = {\n";
    for (const RequestRow& row : rows) {
        if (row.kind == "printer" || row.kind == "device") {
            for (int type = 0; type < 3; ++type) {
                out << "    {" << row.id + type << ", &makeRequest<" << settingClass(row, type) << ">},\n";
            }
        } else {
            out << "    {" << row.id << ", &makeRequest<" << row.name << ">},\n";
        }
    }
    const char* registries[3] = {"_allGetRequest", "_allGetDefaultRequest", "_allSetRequest"};
    for (int type = 0; type < 3; ++type) {
        out << "};\n\nconst QMap<GenericInfos::InfosType, int> NuvRequest::" << registries[type] << " = {\n";
        for (const RequestRow& row : rows) {
            const bool setting = row.kind == "printer" || row.kind == "device";
            if (setting || type == 0) {
                out << "    {GenericInfos::IT_" << row.result << ", " << row.id + (setting ? type : 0)
                    << "},\n";
            }
        }
    }
    out << "};\n\nconst GenericInfos::InfosType "
           "SettingRequest::_printerSettings[SettingRequest::_printerSettingCount] = {\n";
    int printerSettings = 0;
    for (const RequestRow& row : rows) {
        if (row.kind == "printer") {
            out << "    GenericInfos::IT_" << row.result << ",\n";
            ++printerSettings;
        }
    }
    if (printerSettings != 148) {
        fail(0, "there are 148 printer settings");
    }
    out << "};\n\nconst char* const NuvRequest::_labels[NuvRequest::_noRequest] = {\n";
    for (const RequestRow& row : rows) {
        if (row.kind == "printer" || row.kind == "device") {
            out << "    \"GET_" << row.name << "\",\n    \"GETDEFAULT_" << row.name << "\",\n    \"SET_"
                << row.name << "\",\n";
        } else {
            out << "    \"" << row.label << "\",\n";
        }
    }
    out << "};\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make_infos <table> <output folder> [<request table>]\n";
        return 2;
    }
    const std::vector<Row> rows = readTable(argv[1]);
    check(rows);
    std::map<std::string, const Row*> byName;
    for (const Row& row : rows) {
        byName[row.name] = &row;
    }
    const std::string folder = argv[2];
    writeIfChanged(folder + "/InfosTypeValues.inc", enumerators(rows));
    writeIfChanged(folder + "/InfosClasses.h", header(rows, byName));
    writeIfChanged(folder + "/InfosClasses.cpp", source(rows, byName));
    if (argc == 4) {
        const std::vector<RequestRow> requests = readRequests(argv[3], rows, byName);
        writeIfChanged(folder + "/RequestClasses.h", requestHeader(requests));
        writeIfChanged(folder + "/RequestClasses.cpp", requestSource(requests));
    }
    return 0;
}
