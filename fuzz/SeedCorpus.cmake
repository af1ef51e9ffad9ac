# Fills OUT/<harness>/ with the inputs kept in fuzz/corpus and a few shipped data files of
# each kind. Files already there (found by earlier runs) stay.
set(_assets ${SOURCE}/assets)
set(_seeds
  "scene|Scenes/Boot.json,Scenes/Levels/Level01.json"
  "template|Templates/HealthBar.json,Templates/Fx/Impact.json,Templates/Projectiles/Laser.json,Templates/Robots/Ally/G01.json,Templates/Quests/QuestLocation.json,Templates/Menus/MenuFps.json,Templates/Shops/ShopRepair.json"
  "asset|Materials/Ground.json,Shops/ShopPrices.json,Actions/Laser.json,Formations/PlayerFormations.json,Framework/LevelSequence.json,Resources/SaveMaster.json,Saves/PlayerSave.json,Levels/Level01.json,Input/touchManagerSettings.json"
  "touch_timeline|../app/input/walk-across.json"
  "sprite|DevTools/Palettes/Hues.json,DevTools/Palettes/Greys.json,Sprites/UiSheet.json"
  "ui_animation|Menus/Animations/Bounce.json,Menus/Animations/ButtonClick.json,Menus/Animations/ButtonIdle.json,Menus/Animations/QuestComplete.json")
foreach(harness player_save user_save scene template asset remote_config player_prefs touch_timeline rich_text font sprite
        ui_animation)
  file(MAKE_DIRECTORY ${OUT}/${harness})
  if(IS_DIRECTORY ${SOURCE}/fuzz/corpus/${harness})
    file(GLOB _kept ${SOURCE}/fuzz/corpus/${harness}/*)
    file(COPY ${_kept} DESTINATION ${OUT}/${harness})
  endif()
endforeach()
foreach(entry ${_seeds})
  string(REPLACE "|" ";" _parts "${entry}")
  string(REPLACE "," ";" _parts "${_parts}")
  list(GET _parts 0 _harness)
  list(REMOVE_AT _parts 0)
  foreach(rel ${_parts})
    string(REPLACE "/" "_" _name "${rel}")
    string(REPLACE ".._" "" _name "${_name}")
    configure_file(${_assets}/${rel} ${OUT}/${_harness}/seed_${_name} COPYONLY)
  endforeach()
endforeach()
