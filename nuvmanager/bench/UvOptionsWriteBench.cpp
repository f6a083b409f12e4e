// One UV design choice on the GUI thread (goal: under 20 ms): the built-in
// globe design read and run through the UV image pipe (printing type,
// 2032 x 1296 at 8 bits), and its bytes written as the front face's UV
// content: handed to the printer's infos handler of IFUvContent, whose
// request thread sends them on (not part of the figure).
#include "ConnectedQObject.h"
#include "DesignerApplication.h"
#include "InfosClasses.h"
#include "NuvVariant.h"
#include "ThreadedDeviceLink.h"
#include "UVImagePipe.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

namespace {

void BM_UvDesignWithItsWrite(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    const QString design = QStringLiteral(":/images/uv/globe.bmp");
    if (!QFile::exists(design)) {
        state.SkipWithError("no built-in design");
        return;
    }
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("UV");
    devicetest::ThreadedDeviceLink link(record, {GenericInfos::IT_IFUvContentSettingInfos});
    link.container.createInfosHandlerFromListKey(&link);
    ConnectedQObject block(link);
    block.setConnections({{GenericInfos::IT_IFUvContentSettingInfos, 2}});

    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvPrinting);
    qsizetype written = 0;
    QObject::connect(&pipe, &UVImagePipe::byteArrayOutput, &block, [&block, &written](QByteArray& bytes) {
        written = bytes.size();
        emit block.SetIFUvContent(NuvVariant(bytes));
    });
    for (auto _ : state) {
        pipe.setImageFile(design);
        benchmark::DoNotOptimize(written);
    }
    state.counters["bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_UvDesignWithItsWrite)->Unit(benchmark::kMillisecond);

} // namespace
