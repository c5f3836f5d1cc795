# Each layer's library linked on its own, every object of it, with only the
# libraries it declares (the layers below it): a call into a higher layer,
# through a forward declaration say, leaves an undefined symbol and the build
# stops at this link. Static libraries never check that by themselves, and the
# programs link every layer, so without these links such a call would pass.
function(karvelo_layer_link_probes)
  if(KARVELO_FUZZ OR KARVELO_SANITIZE)
    # The instrumented objects need the fuzzing run-time, and the sanitizer
    # defaults are linked into every library, so a whole archive defines them
    # twice. The plain build probes the same layers.
    return()
  endif()
  foreach(layer IN LISTS ARGN)
    if(TARGET ${layer})
      add_executable(${layer}_link_probe ${PROJECT_SOURCE_DIR}/cmake/layer_link_probe.cpp)
      target_link_libraries(${layer}_link_probe PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    endif()
  endforeach()
endfunction()
