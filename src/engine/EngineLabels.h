/*
 * Names each round-engine procedure for error reports, as the label Guarded is given, in the form
 * "frmMain." plus the procedure name. Being inline, each label is one object shared by every file
 * that includes this header, built once.
 */
#pragma once
#include <string>

namespace fw::labels {

// The error-report labels of the round engine's procedures, built once.
inline const std::string kNewGame = "frmMain.NewGame";
inline const std::string kNewHand = "frmMain.NewHand";
inline const std::string kValidateHand = "frmMain.ValidateHand";
inline const std::string kResetFelt = "frmMain.ResetFelt";
inline const std::string kRemoveBetPlayed = "frmMain.RemoveBetPlayed";
inline const std::string kActionButtonUp = "frmMain.ActionButtonUp";
inline const std::string kDealToPlayer = "frmMain.DealToPlayer";
inline const std::string kStand = "frmMain.Stand";
inline const std::string kDoubleDown = "frmMain.DoubleDown";
inline const std::string kSplit = "frmMain.Split";
inline const std::string kSurrender = "frmMain.Surrender";
inline const std::string kPlayOutDealerHand = "frmMain.PlayOutDealerHand";
inline const std::string kHandleInsurance = "frmMain.HandleInsurance";
inline const std::string kInsurancePayOut = "frmMain.InsurancePayOut";
inline const std::string kSideBetHandle = "frmMain.SideBet_Handle";
// The chip-stack labels, for the player's, betted and insurance chips, each with a create and a
// draw step.
inline const std::string kCreatePlayersChips = "frmMain.CreatePlayersChips";
inline const std::string kDrawPlayersChips = "frmMain.DrawPlayersChips";
inline const std::string kCreateBettedChips = "frmMain.CreateBettedChips";
inline const std::string kDrawBettedChips = "frmMain.DrawBettedChips";
inline const std::string kCreateInsuranceChips = "frmMain.CreateInsuranceChips";
inline const std::string kDrawInsuranceChips = "frmMain.DrawInsuranceChips";
inline const std::string kAdjustPlayersBet = "frmMain.AdjustPlayersBet";

}  // namespace fw::labels
