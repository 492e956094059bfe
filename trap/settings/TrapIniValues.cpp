#include "TrapIniValues.h"

void ReadIniValue(const CIni& ini, const char* section, const char* key, int32_t& value,
                  int32_t fallback) {
    value = ini.ReadInt(section, key, fallback, 10);
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, uint8_t& value,
                  uint8_t fallback) {
    value = static_cast<uint8_t>(ini.ReadUInt(section, key, fallback, 10));
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, int16_t& value,
                  int16_t fallback) {
    value = ini.ReadBool(section, key, fallback) ? 1 : 0;
}

void ReadIniValue(const CIni& ini, const char* section, const char* key, float& value,
                  float fallback) {
    value = static_cast<float>(ini.ReadDouble(section, key, fallback));
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int32_t value) {
    return ini.WriteUInt(section, key, static_cast<UINT>(value), 10);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, uint8_t value) {
    return ini.WriteUInt(section, key, value, 10);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, int16_t value) {
    return ini.WriteBool(section, key, value != 0);
}

BOOL WriteIniValue(const CIni& ini, const char* section, const char* key, float value) {
    return ini.WriteDouble(section, key, value, 6);
}
