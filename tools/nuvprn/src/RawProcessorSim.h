#pragma once

#include <nuvprn/processor/IJobProcessor.h>
#include <nuvprn/processor/PrinterFamily.h>

#include <memory>
#include <string>

class FileWriter;

// Runs the print-data processor of one family on files: encodes a print file
// from a bundle stream or from options and BMP images, decodes one back.
// Each operation answers true on success and writes its failure messages to
// standard error. The output of an encode is a new file, written only when
// the processor produced print data; a run that produces none fails.
class RawProcessorSim
{
public:
    explicit RawProcessorSim(nuvprn::processor::raw::PrinterFamily::PrinterFamilyName family);
    virtual ~RawProcessorSim() = default;

    // An empty bundle file fails.
    virtual bool encodePrn(char* bundleFile, char* output);
    // `backImage` may be null; an options file without options fails.
    virtual bool encodePrn(char* optionsFile, char* output, char* frontImage, char* backImage);
    // Decodes beside the print file: the panel images, the zone listing and,
    // for the standard family, the command text "<prefix>_commands.txt". A
    // file without a panel of the family (an empty one included) fails.
    virtual bool decodePrn(char* prnFile);
    // Null: ignored; a file that cannot be opened is reported and ignored.
    virtual void setDefaultOptions(char* defaultOptionsFile);

    const std::string& getDefaultOptions() const { return defaultOptions_; }

private:
    // A processor initialised on `writer`, once the writer's file at
    // `output` is open; null when either fails (reported).
    std::unique_ptr<nuvprn::processor::IJobProcessor> prepare(FileWriter* writer, const char* output);

    nuvprn::processor::raw::PrinterFamily::PrinterFamilyName family_;
    std::string defaultOptions_;
};
