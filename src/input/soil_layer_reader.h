#pragma once

void Read_Soil_Layers();
