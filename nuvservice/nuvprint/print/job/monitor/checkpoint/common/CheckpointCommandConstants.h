#pragma once

#include <vector>

// The printer commands and Montaro requests the checkpoint actions send, and
// the answers they compare byte for byte and length for length. Texts are
// ESC, the command text, CR; sequences that begin with 1C are Montaro
// requests: a two-byte code, a four-byte big-endian length, that many data
// bytes (a request for data gives the length asked for and no data).
namespace nuvprint::job::monitor::checkpoint {

using Command = std::vector<unsigned char>;

extern const Command CstAnswerOk;
extern const Command CstNuvaraCancelJobCmd;
extern const Command CstNuvaraKeepAwakeCmd;
extern const Command CstNuvaraReadMechanicalErrorCmd;
extern const Command CstNuvaraResetMechanicalErrorCmd;
extern const Command CstNuvaraRetryCmd;
// Sent for every family.
extern const Command CstReleaseHwClaimCmd;
extern const Command CstMontaroNakAnswer;
extern const Command CstMontaroCancelJobCmd;
extern const Command CstMontaroErrorRecoveryCmd;
extern const Command CstMontaroKeepAwakeCmd;
// The reserve sends data byte 01 and expects 02 back; the release the reverse.
extern const Command CstMontaroPrintReserveCmd;
extern const Command CstMontaroPrintReserveAnswer;
extern const Command CstMontaroPrintReleaseCmd;
extern const Command CstMontaroPrintReleaseAnswer;
// The two bytes after "2," take the two error values before sending.
extern const Command CstMontaroQuitStandByWithErrorCmd;
extern const Command CstMontaroCommandAck;
extern const Command CstMontaroQuitStandByCmd;
// The length and the laminator command follow this head.
extern const Command CstMontaroLamRequestHead;
extern const Command CstMontaroLamRequestAck;
extern const Command CstMontaroLamReadAnswerCmd;
extern const Command CstMontaroReadParams1Cmd;
extern const Command CstMontaroReadParams2Cmd;
extern const Command CstLamSetCardSideRCmd;
extern const Command CstLamSetCardSideVCmd;
extern const Command CstLamPreHeatCmd;
extern const Command CstLamCancelJobCmd;

} // namespace nuvprint::job::monitor::checkpoint
