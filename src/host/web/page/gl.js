// The OpenGL ES calls of the game's renderer, made on the canvas's WebGL 2 context. The module names GL's
// objects by numbers; the tables here give each number its WebGL object.

export function imports(runtime, gl) {
    const table = () => {
        const objects = [null];
        return {
            add(object) {
                objects.push(object);
                return objects.length - 1;
            },
            get: (name) => objects[name] ?? null,
            remove(name) {
                const object = objects[name] ?? null;
                objects[name] = null;
                return object;
            },
            /// The names stay taken, so that a later object never answers to a lost one's name.
            forget: () => objects.fill(null),
        };
    };
    const programs = table();
    const shaders = table();
    const buffers = table();
    const textures = table();
    const samplers = table();
    const locations = table();
    const locationsOf = new Map(); // program to a map of a uniform's name to its number

    // A lost context takes every object with it; deleting one of them afterwards does nothing.
    gl.canvas.addEventListener("webglcontextlost", () => {
        [programs, shaders, buffers, textures, samplers, locations].forEach((lost) => lost.forget());
        locationsOf.clear();
    });

    const view = () => new DataView(runtime.exports.memory.buffer);
    const cString = (pointer) => {
        const bytes = runtime.bytes();
        let end = pointer;
        while (bytes[end] !== 0) {
            ++end;
        }
        return runtime.readString(pointer, end - pointer);
    };
    const generate = (count, out, make, into) => {
        for (let index = 0; index < count; ++index) {
            view().setUint32(out + 4 * index, into.add(make()), true);
        }
    };
    const destroy = (count, names, into, free) => {
        for (let index = 0; index < count; ++index) {
            const object = into.remove(view().getUint32(names + 4 * index, true));
            if (object !== null) {
                free(object);
            }
        }
    };

    return {
        activeTexture: (unit) => gl.activeTexture(unit),
        attachShader: (program, shader) => gl.attachShader(programs.get(program), shaders.get(shader)),
        bindBuffer: (target, buffer) => gl.bindBuffer(target, buffers.get(buffer)),
        bindSampler: (unit, sampler) => gl.bindSampler(unit, samplers.get(sampler)),
        bindTexture: (target, texture) => gl.bindTexture(target, textures.get(texture)),
        blendFunc: (source, destination) => gl.blendFunc(source, destination),
        bufferData(target, size, data, usage) {
            gl.bufferData(target, runtime.bytes(), usage, data, size);
        },
        clear: (mask) => gl.clear(mask),
        clearColor: (red, green, blue, alpha) => gl.clearColor(red, green, blue, alpha),
        compileShader: (shader) => gl.compileShader(shaders.get(shader)),
        createProgram: () => programs.add(gl.createProgram()),
        createShader: (type) => shaders.add(gl.createShader(type)),
        deleteBuffers: (count, names) => destroy(count, names, buffers, (buffer) => gl.deleteBuffer(buffer)),
        deleteProgram(program) {
            locationsOf.delete(program);
            gl.deleteProgram(programs.remove(program));
        },
        deleteSamplers: (count, names) => destroy(count, names, samplers, (sampler) => gl.deleteSampler(sampler)),
        deleteShader: (shader) => gl.deleteShader(shaders.remove(shader)),
        deleteTextures: (count, names) => destroy(count, names, textures, (texture) => gl.deleteTexture(texture)),
        disable: (capability) => gl.disable(capability),
        drawArrays: (mode, first, count) => gl.drawArrays(mode, first, count),
        enable: (capability) => gl.enable(capability),
        enableVertexAttribArray: (index) => gl.enableVertexAttribArray(index),
        genBuffers: (count, out) => generate(count, out, () => gl.createBuffer(), buffers),
        genSamplers: (count, out) => generate(count, out, () => gl.createSampler(), samplers),
        genTextures: (count, out) => generate(count, out, () => gl.createTexture(), textures),
        getProgramiv(program, parameter, out) {
            const value = gl.getProgramParameter(programs.get(program), parameter);
            view().setInt32(out, typeof value === "boolean" ? Number(value) : value, true);
        },
        getUniformLocation(program, name) {
            // The renderer asks for the same few every frame: each gets its number once.
            const known = locationsOf.get(program) ?? new Map();
            locationsOf.set(program, known);
            const text = cString(name);
            if (!known.has(text)) {
                const location = gl.getUniformLocation(programs.get(program), text);
                known.set(text, location === null ? -1 : locations.add(location));
            }
            return known.get(text);
        },
        linkProgram(program) {
            gl.linkProgram(programs.get(program));
            if (!gl.getProgramParameter(programs.get(program), gl.LINK_STATUS)) {
                console.error(gl.getProgramInfoLog(programs.get(program)));
            }
        },
        samplerParameteri: (sampler, parameter, value) => gl.samplerParameteri(samplers.get(sampler), parameter, value),
        shaderSource(shader, count, strings, lengths) {
            let source = "";
            for (let index = 0; index < count; ++index) {
                const pointer = view().getUint32(strings + 4 * index, true);
                const length = lengths === 0 ? -1 : view().getInt32(lengths + 4 * index, true);
                source += length < 0 ? cString(pointer) : runtime.readString(pointer, length);
            }
            gl.shaderSource(shaders.get(shader), source);
        },
        texParameteri: (target, parameter, value) => gl.texParameteri(target, parameter, value),
        texStorage2D: (target, levels, format, width, height) => gl.texStorage2D(target, levels, format, width, height),
        texSubImage2D(target, level, x, y, width, height, format, type, pixels) {
            gl.texSubImage2D(target, level, x, y, width, height, format, type, runtime.bytes(), pixels);
        },
        uniform1i: (location, value) => gl.uniform1i(locations.get(location), value),
        uniform4fv(location, count, values) {
            gl.uniform4fv(locations.get(location), new Float32Array(runtime.exports.memory.buffer, values, 4 * count));
        },
        useProgram: (program) => gl.useProgram(programs.get(program)),
        vertexAttribPointer: (index, size, type, normalized, stride, offset) =>
            gl.vertexAttribPointer(index, size, type, normalized !== 0, stride, offset),
        viewport: (x, y, width, height) => gl.viewport(x, y, width, height),
    };
}
