// LRFD performance of the pile sections for every load combination: the
// section title, the column layouts of the wide or narrow report, the
// performance tables with their verdicts and warnings, and the governing
// combination.
#pragma once

// Called by the summary of pile-head responses in LRFD runs, after the
// maxima of the pile-head responses. Reads Case_Section_Envelopes,
// Case_Node_Results and the pile-head results of Case_Head_Results.
void Write_LRFD_Performance_Tables();
