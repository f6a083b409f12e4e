#include "UpdateDescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QString textMember(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

// The largest stage number read; a larger one matches no stage.
constexpr double kMaxStage = 1e9;

int orderMember(const QJsonObject& object)
{
    const QJsonValue value = object.value(QLatin1String("updateOrder"));
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    // Only a whole number in the stage range is a stage; the range comes
    // first, since a cast of a number outside it is undefined.
    if (!(number >= 0 && number <= kMaxStage) || number != std::trunc(number)) {
        return 0;
    }
    return static_cast<int>(number);
}

} // namespace

QList<UpdateComponent> UpdateDescription::parse(const char* data, qsizetype size)
{
    QList<UpdateComponent> components;
    if (data == nullptr || size <= 0 || size > kMaxDescriptionBytes) {
        return components;
    }
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(data, size));
    if (!document.isObject()) {
        return components;
    }
    const QJsonValue list = document.object().value(QLatin1String("components"));
    if (!list.isArray()) {
        return components;
    }
    const QJsonArray array = list.toArray();
    for (const QJsonValue& item : array) {
        if (components.size() >= kMaxComponents) {
            break;
        }
        const QJsonObject object = item.toObject();
        UpdateComponent component;
        component.updateOrder = orderMember(object);
        component.type = textMember(object, "type");
        component.device = textMember(object, "device");
        component.version = textMember(object, "version");
        component.changeLog = textMember(object, "changeLog");
        component.file = textMember(object, "file");
        component.sha1 = textMember(object, "sha1");
        components.append(component);
    }
    return components;
}

const UpdateComponent* UpdateDescription::componentOfStage(const QList<UpdateComponent>& components,
                                                           int stage)
{
    for (const UpdateComponent& component : components) {
        if (component.updateOrder == stage && stage > 0) {
            return &component;
        }
    }
    return nullptr;
}

QString UpdateDescription::suiteCode(int brandType)
{
    switch (brandType) {
    case 3:
        return QStringLiteral("JVRS2");
    case 2:
        return QStringLiteral("HLMS2");
    default:
        return QStringLiteral("KVD2");
    }
}

QString UpdateDescription::defaultCheckLink(int brandType)
{
    return QString(kDefaultServer) + suiteCode(brandType) + "/check.json";
}

UpdateType UpdateDescription::updateTypeOf(const QString& componentType)
{
    struct Row
    {
        const char* type;
        UpdateType updateType;
    };
    static const Row rows[] = {
        {"softwareSuiteMAC", UPDATE_KVD},       {"intermediatePrinterFirmware", UPDATE_INTERMEDIATE_PRINTER},
        {"printerFirmware", UPDATE_PRINTER},    {"lcdFirmware", UPDATE_LCD},
        {"lcdResources", UPDATE_LCD_RESOURCES}, {"laminatorFirmware", UPDATE_LAMINATOR_1},
    };
    for (const Row& row : rows) {
        if (componentType == QLatin1String(row.type)) {
            return row.updateType;
        }
    }
    return UPDATE_NONE;
}

QString UpdateDescription::skipKindOf(int updateType)
{
    switch (updateType) {
    case UPDATE_PRINTER:
        return QStringLiteral("printerFirmware");
    case UPDATE_LCD:
        return QStringLiteral("lcdFirmware");
    case UPDATE_LCD_RESOURCES:
        return QStringLiteral("lcdResources");
    case UPDATE_LAMINATOR_1:
        return QStringLiteral("laminatorFirmware1");
    case UPDATE_LAMINATOR_2:
        return QStringLiteral("laminatorFirmware2");
    case UPDATE_SCANNER:
        return QStringLiteral("scannerFirmware");
    case UPDATE_INTERMEDIATE_PRINTER:
        return QStringLiteral("intermediatePrinterFirmware");
    default:
        return QString();
    }
}
