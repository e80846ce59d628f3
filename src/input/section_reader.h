#pragma once

void Read_Sections();
