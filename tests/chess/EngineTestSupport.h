#pragma once

#include "chess/Engine.h"
#include "chess/Fen.h"

#include <memory>

// An engine with the position loaded and its evaluation tables prepared, as a search starts.
inline std::unique_ptr<TEngine> EngineAt(const char* fen)
{
    auto engine = std::make_unique<TEngine>();
    engine->LoadPosition(*ParseFen(fen));
    engine->PrepareTables();
    return engine;
}
