#pragma once

#include "adapter/ITrmxAdapter.h"
#include "options/OptionsParser.h"
#include "options/SettingsItems.h"
#include "writer/IOutputWriter.h"

#include <cstdint>
#include <map>
#include <string>

namespace driver::job {

// The face image that getRasterData fills (the members a 24-bit BMP needs).
struct NUVBMPINFOHEADER
{
    uint32_t biWidth = 0;
    uint32_t biHeight = 0;
    uint16_t biBitCount = 0;
    uint32_t biSizeImage = 0;
};

// Drives one CUPS job: the declarations, one bitmap per page, the blank back
// face of a duplex job whose last card has a front only. Every face goes out in one write; a face
// that cannot be sent whole is not sent at all and the operation gives false.
class CupsDriverManager
{
public:
    static const std::map<std::string, std::string> colorProfilesMap;

    CupsDriverManager(options::SettingsItems items, writer::WriteCallback writer);
    virtual ~CupsDriverManager();
    CupsDriverManager(const CupsDriverManager&) = delete;
    CupsDriverManager& operator=(const CupsDriverManager&) = delete;

    unsigned int computeUpperBoundForFaceDataSize(unsigned int resolution);
    void startDoc(char* title, unsigned int jobId, unsigned int copies);
    void addOverlayCustom(char* printer, bool duplex);
    void addBlackCustom(char* printer, bool duplex);
    void addUvCustom(char* printer, bool duplex);
    void addColorProfile();
    void loadProfile(options::OptionsParser::ProfileScope scope);
    // False when the page could not be read whole, a bundle was refused or the
    // face was not sent whole.
    bool newFace(cups_raster_t* raster, cups_page_header2_t* header);
    bool getRasterData(cups_raster_t* raster, cups_page_header2_t* header, NUVBMPINFOHEADER* info,
                       unsigned char** data);
    // A duplex job whose faces sent are odd in number gets a white back for
    // its last card. False when that face was due and could not be sent.
    bool endDoc(cups_page_header2_t* lastHeader);
    // Ends a job that failed once its stream has begun with the ERROR bundle,
    // so that the faces sent are not taken for the whole job; what waits
    // unsent is dropped. Before the first face nothing is written (a stream
    // without faces is no job).
    void failJob();
    // False, with the job's reason logged as its error, when a magnetic track
    // of the job's options (Track1Data to Track3Data) is one that its
    // format cannot hold: too long, or with a character outside the format's.
    bool magneticTracksFit();
    // Ends a job refused before anything of it was sent: the stream is the
    // ERROR bundle alone, so that the back end ends the job at once with the
    // filter's reason instead of sending the options that the service would
    // refuse.
    void refuseJob();

    options::OptionsParser& optionsParser() { return *parser_; }

private:
    struct ResourceKey
    {
        const char* management;
        const char* expected;
        const char* resource;
    };
    enum class Declare
    {
        Overlay,
        Black,
        Uv
    };
    void addCustomResources(char* printer, const ResourceKey* keys, int count, Declare as);
    bool sendFace();
    // The page's rows into `face` (rows x bitmapStride bytes), bottom-up and
    // BGR; false when the raster ends first.
    bool readRows(cups_raster_t* raster, const cups_page_header2_t* header, unsigned char* face);
    // The bytes of one bitmap row: three a pixel, padded to a multiple of four.
    static uint64_t bitmapStride(const cups_page_header2_t* header);
    // The face's pixel bytes fit a bitmap bundle in the output buffer.
    bool faceFits(const cups_page_header2_t* header, uint64_t* size);
    void declared(bool accepted) { faceFailed_ = faceFailed_ || !accepted; }

    options::OptionsParser* parser_;
    adapter::ITrmxAdapter* adapter_;
    char* printer_;
    unsigned int facesSent_ = 0; // bitmaps of the stream, the blank back included
    unsigned int bufferSize_ = 0;
    bool faceFailed_ = false;
    bool streamStarted_ = false;
};

} // namespace driver::job
