// Makes the per-setting members of the connected objects and widgets from
// BindingTable.txt: for each row an ask signal, a set signal and a virtual
// get slot, written into each class header template in place of the line
// that holds "@BINDING_MEMBERS@", and the list BindingTable.inc
// (NUV_BINDING(stem, InfosType) per row, in table order) from which each
// class fills its dispatch maps.
//
// usage: make_bindings <table> <output dir> <template.h.in>...
// A row it cannot use stops it with the table line and exit code 1.
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row
{
    std::string stem;
    long type;
};

[[noreturn]] void refuse(int line, const std::string& why)
{
    std::cerr << "table line " << line << ": " << why << "\n";
    std::exit(1);
}

bool isStem(const std::string& text)
{
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
        return false;
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

std::vector<Row> readTable(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<Row> rows;
    std::set<std::string> stems;
    std::set<long> types;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.empty() || text[0] == '#') {
            continue;
        }
        const auto tab = text.find('\t');
        if (tab == std::string::npos || text.find('\t', tab + 1) != std::string::npos) {
            refuse(line, "a row is a stem and an InfosType separated by one tab");
        }
        const std::string stem = text.substr(0, tab);
        const std::string number = text.substr(tab + 1);
        if (!isStem(stem)) {
            refuse(line, "\"" + stem + "\" is not a member stem");
        }
        if (number.empty() || number.size() > 6 ||
            number.find_first_not_of("0123456789") != std::string::npos) {
            refuse(line, "\"" + number + "\" is not an InfosType number");
        }
        const long type = std::stol(number);
        if (!stems.insert(stem).second) {
            refuse(line, "stem " + stem + " appears twice");
        }
        if (!types.insert(type).second) {
            refuse(line, "number " + number + " appears twice");
        }
        rows.push_back({stem, type});
    }
    if (rows.empty()) {
        refuse(line, "no rows");
    }
    return rows;
}

std::string members(const std::vector<Row>& rows)
{
    std::ostringstream out;
    out << "    // One ask and one set signal per bindable type, in table order.\n";
    out << "signals:\n";
    for (const Row& row : rows) {
        out << "    void Ask" << row.stem << "();\n";
        out << "    void Set" << row.stem << "(const NuvVariant& value);\n";
    }
    out << "\n    // The get slots, in table order; they do nothing unless overridden.\n";
    out << "public slots:\n";
    for (const Row& row : rows) {
        out << "    virtual void Get" << row.stem << "(const GenericInfos& infos) { (void)infos; }\n";
    }
    out << "\npublic:\n";
    return out.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    // Rewritten only when it changes, so that nothing is rebuilt for nothing.
    std::ifstream old(path);
    if (old) {
        std::ostringstream current;
        current << old.rdbuf();
        if (current.str() == text) {
            return;
        }
    }
    std::ofstream out(path);
    out << text;
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = ".in";
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    }
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: make_bindings <table> <output dir> <template.h.in>...\n";
        return 2;
    }
    const std::vector<Row> rows = readTable(argv[1]);
    const std::string dir = argv[2];
    const std::string banner = "// Made by make_bindings from BindingTable.txt; do not edit.\n";

    std::ostringstream list;
    list << banner;
    for (const Row& row : rows) {
        list << "NUV_BINDING(" << row.stem << ", " << row.type << ")\n";
    }
    writeFile(dir + "/BindingTable.inc", list.str());

    const std::string generated = members(rows);
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << "cannot read " << argv[i] << "\n";
            return 1;
        }
        std::ostringstream out;
        out << banner;
        std::string text;
        bool placed = false;
        while (std::getline(in, text)) {
            if (text.find("@BINDING_MEMBERS@") != std::string::npos) {
                out << generated;
                placed = true;
            } else {
                out << text << "\n";
            }
        }
        if (!placed) {
            std::cerr << argv[i] << ": no @BINDING_MEMBERS@ line\n";
            return 1;
        }
        writeFile(dir + "/" + baseName(argv[i]), out.str());
    }
    return 0;
}
