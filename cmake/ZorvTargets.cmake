# Compiler settings shared by every target of our own.

if(ZORV_SANITIZE STREQUAL "address")
    set(ZORV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
elseif(ZORV_SANITIZE STREQUAL "thread")
    set(ZORV_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(ZORV_SANITIZE STREQUAL "fuzzer")
    # Every target is instrumented for the fuzzer (clang only); a fuzz target links its main.
    set(ZORV_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(NOT ZORV_SANITIZE STREQUAL "")
    message(FATAL_ERROR "ZORV_SANITIZE must be empty, 'address', 'thread' or 'fuzzer'")
endif()
if(ZORV_SANITIZER_FLAGS)
    add_compile_options(${ZORV_SANITIZER_FLAGS})
    add_link_options(${ZORV_SANITIZER_FLAGS})
endif()

function(zorv_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    if(ZORV_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
