/*
 * Builds the dispatch table that turns a job's textual driver features into option keys, resource
 * files and printer commands. Each entry is a static convert function with the same signature, so
 * a caller can walk the table by index without knowing any converter type. What one converter
 * leaves for a later one travels in the OptionsConverterData that they are handed, for example as
 * a key in its JobOptions, so a position in the table is part of a converter's contract. A new
 * feature needs its include here, an entry at the right position and a matching kCount.
 */
#include "option/converter/OptionsConverterIterator.h"

#include "option/converter/gpd_feature_X_panel_shift.h"
#include "option/converter/gpd_feature_Xpanel.h"
#include "option/converter/gpd_feature_Xvalues.h"
#include "option/converter/gpd_feature_black_custom.h"
#include "option/converter/gpd_feature_black_management.h"
#include "option/converter/gpd_feature_black_printing.h"
#include "option/converter/gpd_feature_card_thickness.h"
#include "option/converter/gpd_feature_cardpreloading.h"
#include "option/converter/gpd_feature_color_profile_custom.h"
#include "option/converter/gpd_feature_color_profile_mode.h"
#include "option/converter/gpd_feature_color_profile_rendering.h"
#include "option/converter/gpd_feature_covering_pixels.h"
#include "option/converter/gpd_feature_digital_scrambling.h"
#include "option/converter/gpd_feature_disable_auto_eject.h"
#include "option/converter/gpd_feature_driver_type.h"
#include "option/converter/gpd_feature_dualDeposite_management.h"
#include "option/converter/gpd_feature_duplex.h"
#include "option/converter/gpd_feature_feedercfg.h"
#include "option/converter/gpd_feature_feederpos.h"
#include "option/converter/gpd_feature_formcustomX.h"
#include "option/converter/gpd_feature_formname.h"
#include "option/converter/gpd_feature_gamma_correction.h"
#include "option/converter/gpd_feature_halftoning.h"
#include "option/converter/gpd_feature_heat_level.h"
#include "option/converter/gpd_feature_highquality_mode.h"
#include "option/converter/gpd_feature_igblacksub.h"
#include "option/converter/gpd_feature_image_density.h"
#include "option/converter/gpd_feature_inputtray.h"
#include "option/converter/gpd_feature_internal_strictpagesetup.h"
#include "option/converter/gpd_feature_iqlaX.h"
#include "option/converter/gpd_feature_mag_coercivity.h"
#include "option/converter/gpd_feature_mag_trackX_encoding.h"
#include "option/converter/gpd_feature_monochrome_speed.h"
#include "option/converter/gpd_feature_monoreader_type.h"
#include "option/converter/gpd_feature_no_transfer_areas.h"
#include "option/converter/gpd_feature_orientation.h"
#include "option/converter/gpd_feature_outputtray.h"
#include "option/converter/gpd_feature_overlay_custom.h"
#include "option/converter/gpd_feature_overlay_management.h"
#include "option/converter/gpd_feature_overlay_second_custom.h"
#include "option/converter/gpd_feature_overlay_second_management.h"
#include "option/converter/gpd_feature_page_rotation_180.h"
#include "option/converter/gpd_feature_passthrough.h"
#include "option/converter/gpd_feature_pipe_detection.h"
#include "option/converter/gpd_feature_printing_mode.h"
#include "option/converter/gpd_feature_region_printing_mode.h"
#include "option/converter/gpd_feature_rejectbox.h"
#include "option/converter/gpd_feature_ribbon_type.h"
#include "option/converter/gpd_feature_rw_card.h"
#include "option/converter/gpd_feature_send_blank_panel.h"
#include "option/converter/gpd_feature_send_iqla.h"
#include "option/converter/gpd_feature_send_print_status_disable_mode.h"
#include "option/converter/gpd_feature_send_spooler_session.h"
#include "option/converter/gpd_feature_silver_custom.h"
#include "option/converter/gpd_feature_silver_management.h"
#include "option/converter/gpd_feature_smoothing.h"
#include "option/converter/gpd_feature_std_resolution.h"
#include "option/converter/gpd_feature_text_rectangle_error.h"
#include "option/converter/gpd_feature_text_region.h"
#include "option/converter/gpd_feature_thresholdvalueX.h"
#include "option/converter/gpd_feature_trackXdata.h"
#include "option/converter/gpd_feature_uv_custom.h"
#include "option/converter/gpd_feature_uv_management.h"

namespace nuvprn::processor::raw::option::converter {

// Keep the number of entries equal to kCount: one too many does not compile, but one too few does
// and leaves a null pointer in the last slot. Check the keys a converter reads before moving it.
// For example, black_management writes BLACK_MANAGEMENT and black_custom then registers a file
// only for a face where that key is 16, so swapping them would test the key too early. Likewise
// card_thickness and cardpreloading compare the model group with 41 and 43, so they must stay
// behind whatever entry settles PRINTER_MODEL.
const OptionsConverterIterator::Converter
    OptionsConverterIterator::mapping[OptionsConverterIterator::kCount] = {
        &gpd_feature_driver_type::convert,
        &gpd_feature_std_resolution::convert,
        &gpd_feature_formname::convert,
        &gpd_feature_formcustomX::convert,
        &gpd_feature_send_blank_panel::convert,
        &gpd_feature_highquality_mode::convert,
        &gpd_feature_monoreader_type::convert,
        &gpd_feature_black_management::convert,
        &gpd_feature_black_custom::convert,
        &gpd_feature_page_rotation_180::convert,
        &gpd_feature_ribbon_type::convert,
        &gpd_feature_duplex::convert,
        &gpd_feature_printing_mode::convert,
        &gpd_feature_rw_card::convert,
        &gpd_feature_overlay_management::convert,
        &gpd_feature_overlay_custom::convert,
        &gpd_feature_overlay_second_management::convert,
        &gpd_feature_overlay_second_custom::convert,
        &gpd_feature_halftoning::convert,
        &gpd_feature_smoothing::convert,
        &gpd_feature_inputtray::convert,
        &gpd_feature_outputtray::convert,
        &gpd_feature_rejectbox::convert,
        &gpd_feature_feedercfg::convert,
        &gpd_feature_feederpos::convert,
        &gpd_feature_card_thickness::convert,
        &gpd_feature_cardpreloading::convert,
        &gpd_feature_Xvalues::convert,
        &gpd_feature_thresholdvalueX::convert,
        &gpd_feature_orientation::convert,
        &gpd_feature_text_region::convert,
        &gpd_feature_region_printing_mode::convert,
        &gpd_feature_pipe_detection::convert,
        &gpd_feature_mag_coercivity::convert,
        &gpd_feature_mag_trackX_encoding::convert,
        &gpd_feature_Xpanel::convert,
        &gpd_feature_X_panel_shift::convert,
        &gpd_feature_text_rectangle_error::convert,
        &gpd_feature_send_spooler_session::convert,
        &gpd_feature_disable_auto_eject::convert,
        &gpd_feature_send_print_status_disable_mode::convert,
        &gpd_feature_internal_strictpagesetup::convert,
        &gpd_feature_send_iqla::convert,
        &gpd_feature_iqlaX::convert,
        &gpd_feature_heat_level::convert,
        &gpd_feature_image_density::convert,
        &gpd_feature_passthrough::convert,
        &gpd_feature_trackXdata::convert,
        &gpd_feature_igblacksub::convert,
        &gpd_feature_monochrome_speed::convert,
        &gpd_feature_digital_scrambling::convert,
        &gpd_feature_color_profile_mode::convert,
        &gpd_feature_color_profile_custom::convert,
        &gpd_feature_color_profile_rendering::convert,
        &gpd_feature_covering_pixels::convert,
        &gpd_feature_uv_management::convert,
        &gpd_feature_uv_custom::convert,
        &gpd_feature_dualDeposite_management::convert,
        &gpd_feature_no_transfer_areas::convert,
        &gpd_feature_silver_management::convert,
        &gpd_feature_silver_custom::convert,
        &gpd_feature_gamma_correction::convert,
        &gpd_feature_black_printing::convert};

} // namespace nuvprn::processor::raw::option::converter
