#include <nuvara/com/Brand.h>

namespace nuvara {

namespace {

std::map<Brand::Name, Brand::Record> buildTable()
{
    // Brand code, display name, group, lower-case name, service number,
    // alternate-label flag, alternate company, root folder.
    return {
        {Brand::NONE, {"", "", "", "", "", 0, "", ""}},
        {Brand::HLMS, {"HLMS", "Holma", "_holma", "holma", "HOLMA01", 0, "", "/opt/holma"}},
        {Brand::JVRS, {"JVRS", "Jarvo", "_jarvo", "jarvo", "JARVO01", 0, "", "/opt/jarvo"}},
        {Brand::KVD, {"KVD", "Nuvara", "_nuvara", "nuvara", "00", 0, "", "/opt/nuvara"}},
        {Brand::KVDSP, {"KVDSP", "Nuvara", "_nuvara", "nuvara", "00", 0, "", "/opt/nuvara"}},
        {Brand::KVD_DEV, {"KVD_DEV", "Nuvara", "_nuvara", "nuvara", "00", 0, "", "/opt/nuvara"}},
        {Brand::ARDS, {"ARDS", "Ardwyn", "_ardwyn", "ardwyn", "ARDWYN01", 0, "", "/opt/ardwyn"}},
        {Brand::BLCS,
         {"BLCS", "Belcresta", "_belcresta", "belcresta", "BELCRESTA01", 0, "", "/opt/belcresta"}},
        {Brand::CLVS, {"CLVS", "Calvoro", "_calvoro", "calvoro", "CALVORO01", 0, "", "/opt/calvoro"}},
        {Brand::DRMS, {"DRMS", "Drumlet", "_drumlet", "drumlet", "DRUMLET01", 0, "", "/opt/drumlet"}},
        {Brand::RKLS, {"RKLS", "Rukla", "_rukla", "rukla", "RUKLA01", 0, "", "/opt/rukla"}},
        {Brand::FNRS, {"FNRS", "Finnrow", "_finnrow", "finnrow", "FINNROW01", 0, "", "/opt/finnrow"}},
        {Brand::GVSS, {"GVSS", "Gavisto", "_gavisto", "gavisto", "GAVISTO01", 0, "", "/opt/gavisto"}},
        {Brand::HLBS, {"HLBS", "Hollenby", "_hollenby", "hollenby", "HOLLENBY01", 0, "", "/opt/hollenby"}},
        {Brand::ISTS, {"ISTS", "Istrava", "_istrava", "istrava", "ISTRAVA01", 0, "", "/opt/istrava"}},
        {Brand::TRVS, {"TRVS", "Trevalo", "_trevalo", "trevalo", "TREVALO01", 0, "", "/opt/trevalo"}},
    };
}

} // namespace

const std::map<Brand::Name, Brand::Record>& Brand::table()
{
    // Never destroyed, so that code running during static destruction can
    // still ask a brand for its texts.
    static const auto* table = new std::map<Name, Record>(buildTable());
    return *table;
}

const Brand::Record& Brand::record() const
{
    const auto& rows = table();
    auto it = rows.find(name_);
    if (it == rows.end()) {
        it = rows.find(NONE);
    }
    return it->second;
}

const std::string& Brand::brandName() const
{
    return record().brandCode;
}

const std::string& Brand::groupName() const
{
    return record().groupName;
}

const std::string& Brand::brandRoot() const
{
    return record().rootFolder;
}

std::string Brand::serviceName() const
{
    const std::string& word = record().lowerCaseName;
    if (word.empty()) {
        return {};
    }
    return "com." + word + ".nuvservice";
}

std::string Brand::serviceDefaultAddress() const
{
    const std::string& number = record().serviceNumber;
    if (number.empty()) {
        return {};
    }
    return "Trmx2Server" + number;
}

} // namespace nuvara
