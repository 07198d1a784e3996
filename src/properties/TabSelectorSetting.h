#pragma once

/// The profile's setting "ShowEmptyRibbonTabSelector". A profile that lacks its key gets it, with the value "False".
bool ReadShowEmptyRibbonTabSelector();
void SaveShowEmptyRibbonTabSelector(bool show);
